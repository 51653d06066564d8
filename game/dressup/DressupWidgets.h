#pragma once
// DressupWidgets: the few building blocks the dress-up screen's templates are made of,
// so every factory reads as a list of what is on the screen.
//
//   MakeImage   an interface sprite at its native size
//   MakeButton  an interface sprite that runs an action when pressed
//   MakeLabel   a centred text in the interface's ink colour
//   MakeBox     an empty rectangle (containers, holders)

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game::widgets {

inline constexpr engine::Color kInk = engine::Color::FromRgba8(0x5A, 0x3E, 0x4B);

engine::GameObject* MakeBox(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                            engine::Vector2 position = {});
// MakeImage: a missing sprite leaves a plain rectangle of `fallbackSize` rather than nothing.
engine::GameObject* MakeImage(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                              engine::Vector2 position = {}, engine::Vector2 fallbackSize = {100, 100});
engine::GameObject* MakeButton(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                               engine::Vector2 position, std::function<void()> action);
engine::Text* MakeLabel(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                        engine::Vector2 position, engine::Vector2 box);

}  // namespace game::widgets
