#pragma once
// A runtime on the null backend (540 x 960 output: half the reference canvas) with one
// canvas, helpers that build boxes and sprites, and pointer helpers that inject events at
// canvas points the way the platform would (as output pixels), one frame per event.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/null/NullBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace enginetest {

class UiTest : public ::testing::Test {
 protected:
  explicit UiTest(engine::Vector2Int output = {540, 960}) : backend(output), runtime(backend.Backends()) {
    runtime.SetFixedTimeStep(1.0 / 60.0);
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  ~UiTest() override { engine::SetLogSink({}); }

  // Box: a child of `parent` (the canvas when null) of that size, its centre at `position`
  // from the parent's centre, with a plain image unless `image` is false.
  engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                          engine::Vector2 position = {}, bool image = true) {
    engine::GameObject* o = engine::GameObject::Create(name, parent != nullptr ? parent : canvas);
    o->GetTransform().SetSizeDelta(size);
    o->GetTransform().SetAnchoredPosition(position);
    if (image) o->AddComponent<engine::Image>();
    return o;
  }

  // Get: the object's component of type T; a missing one fails the test loudly.
  template <class T>
  static T& Get(engine::GameObject* o) {
    T* found = o != nullptr ? o->GetComponent<T>() : nullptr;
    if (found == nullptr) throw std::logic_error("missing component");
    return *found;
  }

  // MakeSprite: a sprite over its own texture, baked at `pixelsPerUnit`, untrimmed unless
  // a trimmed frame (in units, y down from the top-left) is given.
  static std::shared_ptr<engine::Sprite> MakeSprite(engine::Vector2Int pixels, float pixelsPerUnit = 0.5f) {
    engine::PixelImage image;
    image.width = pixels.x;
    image.height = pixels.y;
    image.rgba.assign(static_cast<std::size_t>(pixels.x * pixels.y * 4), 255);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "test";
    sprite->texture = std::make_shared<engine::Texture>(std::move(image));
    sprite->frame = {0, 0, pixels.x, pixels.y};
    sprite->size = {static_cast<float>(pixels.x) / pixelsPerUnit, static_cast<float>(pixels.y) / pixelsPerUnit};
    sprite->trimSize = sprite->size;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.RunFrame();
  }

  engine::Vector2 Pixels(engine::Vector2 canvasPoint) const { return runtime.Mapping().ToPixels(canvasPoint); }

  void Send(engine::InputEventType type, engine::Vector2 canvasPoint, int pointer = 0) {
    engine::InputEvent e;
    e.type = type;
    e.pointerId = pointer;
    e.position = Pixels(canvasPoint);
    runtime.InjectEvent(e);
    Frames(1);
  }
  void Down(engine::Vector2 p, int pointer = 0) { Send(engine::InputEventType::PointerDown, p, pointer); }
  void Move(engine::Vector2 p, int pointer = 0) { Send(engine::InputEventType::PointerMove, p, pointer); }
  void Up(engine::Vector2 p, int pointer = 0) { Send(engine::InputEventType::PointerUp, p, pointer); }
  void Tap(engine::Vector2 p) {
    Down(p);
    Up(p);
  }
  // Drag: down at `from`, `steps` moves to `to`, each a frame, then up unless `release`
  // is false.
  void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 6, bool release = true) {
    Down(from);
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps);
      Move(from + (to - from) * t);
    }
    if (release) Up(to);
  }
  void Key(engine::KeyCode key) {
    engine::InputEvent e;
    e.type = engine::InputEventType::Key;
    e.key = key;
    runtime.InjectEvent(e);
    Frames(1);
  }
  void Type(const std::string& text, engine::InputEventType type = engine::InputEventType::TextInput) {
    engine::InputEvent e;
    e.type = type;
    e.text = text;
    runtime.InjectEvent(e);
    Frames(1);
  }

  // The canvas centre, where Box positions start from.
  static constexpr engine::Vector2 kCentre{540, 960};

  engine::NullBackend backend;
  engine::Runtime runtime;
  engine::GameObject* canvas = nullptr;
  std::vector<std::string> errors;
};

}  // namespace enginetest
