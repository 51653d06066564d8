// bare-first-frame [WxH] [software|accelerated] [window]: the floor the game's start-up is
// measured against: a plain SDL program that opens the same hidden offscreen window (or,
// with "window", a real window on the display) with the same renderer, clears and presents
// one frame, reads it back so the frame is really drawn, and quits.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  int width = 540, height = 960;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "usage: bare-first-frame [WxH] [software|accelerated] [window]\n");
    return 2;
  }
  const bool software = argc <= 2 || std::strcmp(argv[2], "software") == 0;
  const bool onDisplay = argc > 3 && std::strcmp(argv[3], "window") == 0;
  if (!onDisplay) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "bare-first-frame: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Frillora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (onDisplay ? 0 : SDL_WINDOW_HIDDEN));
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "bare-first-frame: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 0xFC, 0xEE, 0xD3, 0xFF);
  SDL_RenderClear(renderer);
  std::vector<Uint32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
