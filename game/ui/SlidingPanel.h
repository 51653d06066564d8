#pragma once
// SlidingPanel: the frame of a panel that slides up from the bottom of a screen (the
// dress-up screen's item and slot panels, the photo booth's panels): a full-screen holder,
// the panel's root with its "SlideUp"/"SlideDown" clips, and the card it shows.

#include <string>

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace game::ui {

// NewSlidingPanelRoot: "<name>Holder" over the whole parent with "<name>" inside it,
// carrying the slide clips and an invisible image over the whole screen, so that while the
// panel is open the screen's buttons behind it take no taps. The clips move the panel to local zero, which is its parent's
// pivot: the holder's pivot is in the middle, so zero is the panel's resting place.
engine::GameObject* NewSlidingPanelRoot(engine::GameObject* parent, const std::string& name);

// NewPanelCard: the panel's card "Panel", `height` high, standing on the bottom edge; it
// takes the touches that miss its widgets, so they never reach the screen behind.
engine::GameObject* NewPanelCard(engine::GameObject* root, float height);

// NewPanelRow: the card's row of entries under its title, `height` high, scrolling sideways,
// its entries `spacing` apart from the left with 16 units at both ends.
engine::ScrollRect* NewPanelRow(engine::GameObject* card, const std::string& name, float height, float spacing);

}  // namespace game::ui
