// The bare web page: the floor the game's page is measured against, and the proof that the
// web libraries work. A plain SDL program built with the same toolchain: it opens the canvas,
// draws one frame with a line of SDL_ttf text in a bundled font, and stops (nothing plays,
// nothing loops). The page's script reads window.barePage (when the frame was drawn, with
// which renderer) and the title turns to "drawn", for a browser driven from outside.
//
// Built a second time with FRILLORA_BARE_PAGE_ALL_SCRIPTS: then it carries the Japanese and
// Thai subsets too and draws a line in each, to check that those subsets shape and show.
#include <SDL.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <cstdio>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct Line {
  const char* font;    // a file the page preloads
  const char* script;  // ISO 15924, for HarfBuzz
  const char* text;
};

#ifdef FRILLORA_BARE_PAGE_ALL_SCRIPTS
constexpr Line kLines[] = {
    {"/fonts/NotoSans-Regular.ttf", "Latn", "Frillora"},
    {"/fonts/NotoSansCJKjp-Regular.otf", "Hira", "着せ替えを楽しもう！"},
    {"/fonts/NotoSansThai-Regular.ttf", "Thai", "แต่งตัวกันเถอะ"},
};
#else
constexpr Line kLines[] = {{"/fonts/NotoSans-Regular.ttf", "Latn", "Frillora"}};
#endif

// Tells the page's script that the frame is drawn, and by which renderer.
EM_JS(void, ReportFrameDrawn, (const char* renderer), {
  window.barePage = {frameDrawnAt : performance.now(), renderer : UTF8ToString(renderer)};
  document.title = "drawn";
  console.log("bare page: frame drawn " + window.barePage.frameDrawnAt.toFixed(1) + " ms after navigation, renderer " +
              window.barePage.renderer);
});

int Fail(const char* what) {
  std::fprintf(stderr, "bare page: %s: %s\n", what, SDL_GetError());
  return 1;
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("SDL_Init");
  if (TTF_Init() != 0) return Fail("TTF_Init");
  SDL_Window* window = SDL_CreateWindow("Frillora", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight, 0);
  if (window == nullptr) return Fail("SDL_CreateWindow");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) return Fail("SDL_CreateRenderer");
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);

  SDL_SetRenderDrawColor(renderer, 0xFC, 0xEE, 0xD3, 0xFF);
  SDL_RenderClear(renderer);
  int y = kHeight / 3;
  for (const Line& line : kLines) {
    TTF_Font* font = TTF_OpenFont(line.font, 48);
    if (font == nullptr) return Fail(line.font);
    TTF_SetFontScriptName(font, line.script);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.text, SDL_Color{0x7A, 0x2E, 0x5C, 0xFF});
    if (surface == nullptr) return Fail("TTF_RenderUTF8_Blended");
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    const SDL_Rect where{(kWidth - surface->w) / 2, y, surface->w, surface->h};
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    y += surface->h + 24;
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(surface);
    TTF_CloseFont(font);
  }
  SDL_RenderPresent(renderer);

  // The frame is on the canvas: tell the page. Nothing is torn down (the canvas would go).
  ReportFrameDrawn(info.name);
  return 0;
}
