#ifdef __EMSCRIPTEN__

#include "engine/backend/sdl/SdlBrowserTextField.h"

#include <emscripten.h>

#include <cstring>
#include <string_view>

namespace engine {

void OpenBrowserTextField() {
  EM_ASM({
    if (Module.frilloraTextField) Module.frilloraTextField.open();
  });
}

void CloseBrowserTextField() {
  EM_ASM({
    if (Module.frilloraTextField) Module.frilloraTextField.close();
  });
}

void PlaceBrowserTextField(const SDL_Rect& rect) {
  EM_ASM({ if (Module.frilloraTextField) Module.frilloraTextField.place($0, $1, $2, $3); }, rect.x, rect.y, rect.w,
         rect.h);
}

}  // namespace engine

// frillora_text_typed: text the player committed in the page's field, as SDL text input
// events (each holds under 32 bytes: longer text is cut between characters).
extern "C" EMSCRIPTEN_KEEPALIVE void frillora_text_typed(const char* utf8) {
  std::string_view rest = utf8;
  constexpr std::size_t kMost = sizeof(SDL_TextInputEvent::text) - 1;
  while (!rest.empty()) {
    std::size_t take = rest.size() < kMost ? rest.size() : kMost;
    // Never inside a character: back up to a lead byte.
    while (take < rest.size() && take > 0 && (static_cast<unsigned char>(rest[take]) & 0xC0) == 0x80) --take;
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.timestamp = SDL_GetTicks();
    std::memcpy(event.text.text, rest.data(), take);
    event.text.text[take] = '\0';
    SDL_PushEvent(&event);
    rest.remove_prefix(take);
  }
}

#endif
