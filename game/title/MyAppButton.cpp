/*
 * Copies an app's picture, description and address into the entry; a tap opens the address from
 * the last SetContent, empty before the first.
 */
#include "game/title/MyAppButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Util.h"
#include "game/ui/UiFactory.h"

namespace game {

void MyAppButton::SetContent(const MyApp& app) {
  if (engine::Image* image = icon.Get()) image->SetSprite(ui::UiSprite(app.IconName));
  if (engine::Text* text = label.Get()) text->SetText(app.Description);
  url = app.AndroidUrl;
}

void MyAppButton::OnClick() { Util::OpenAddress(url); }

}  // namespace game
