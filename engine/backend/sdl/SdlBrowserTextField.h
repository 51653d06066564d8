#pragma once
// SdlBrowserTextField: in the browser, SDL's text input opens no on-screen keyboard and
// takes no input method. While a text field of the game is edited, the page places an
// HTML text field over it (app/web/page.js, Module.frilloraTextField) and focuses it, so a
// phone shows its keyboard and an input method composes; what the player commits there
// reaches the game as SDL text input events. Browser build only.

#ifdef __EMSCRIPTEN__

#include <SDL.h>

namespace engine {

// Open/Close: the page's field is shown and focused (Open), or hidden and blurred.
void OpenBrowserTextField();
void CloseBrowserTextField();
// PlaceBrowserTextField: over the edited text, in window (CSS) pixels.
void PlaceBrowserTextField(const SDL_Rect& rect);

}  // namespace engine

#endif
