// bare-rest-loop [WxH]: the floor the game's cost at rest is measured against: a plain SDL
// program that opens the same window with the software renderer, draws one frame, then
// waits for events (redrawing only when the window asks) until it is closed.
#include <SDL.h>

#include <cstdio>

int main(int argc, char** argv) {
  int width = 540, height = 960;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "usage: bare-rest-loop [WxH]\n");
    return 2;
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "bare-rest-loop: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Frillora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "bare-rest-loop: %s\n", SDL_GetError());
    return 1;
  }
  long frames = 0;
  for (bool draw = true;;) {
    if (draw) {
      SDL_SetRenderDrawColor(renderer, 0xFC, 0xEE, 0xD3, 0xFF);
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
      ++frames;
    }
    SDL_Event event;
    if (SDL_WaitEvent(&event) == 0 || event.type == SDL_QUIT) break;
    draw = event.type == SDL_WINDOWEVENT;
  }
  std::fprintf(stderr, "bare-rest-loop: %ld frames drawn\n", frames);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
