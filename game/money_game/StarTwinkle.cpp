#include "game/money_game/StarTwinkle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/Random.h"

namespace game {

Random& StarTwinkle::Generator() {
  static Random generator;
  return generator;
}

int StarTwinkle::DrawTurn() { return Generator().Next(-1, 3); }

void StarTwinkle::Start() {
  star = GetComponent<engine::Image>();
  if (engine::Image* image = star.Get()) starColor = image->GetColor();
  const float w = engine::Transform::kCanvasWidth;
  const float h = engine::Transform::kCanvasHeight;
  const float aspect = w / h;
  PosX = {-aspect * w * 0.5f, aspect * w * 0.5f};
  PosY = {-aspect * h * 0.5f, aspect * h * 0.5f};
  GetGameObject().GetTransform().SetLocalPosition(GeneratePosition());
  Turn(static_cast<float>(DrawTurn()));
  ChangeStarAlpha(0);
}

void StarTwinkle::Update() {
  if (starColor.a < 0) {
    GetGameObject().GetTransform().SetLocalPosition(GeneratePosition());
    speed = static_cast<float>(0.001 + Generator().NextDouble() * (0.01 - 0.001));
    rotatePoint = static_cast<float>(DrawTurn());
    alpha = 1;
    ChangeStarAlpha(1);
    return;
  }
  alpha -= speed;
  Turn(rotatePoint);
  ChangeStarAlpha(alpha);
}

engine::Vector3 StarTwinkle::GeneratePosition() {
  // NextDouble stops short of 1; the top end counts as drawn when it rounds up to it.
  auto between = [](std::pair<float, float> range) {
    const double t = Generator().NextDouble() * (1.0 + 1e-9);
    return static_cast<float>(range.first + (range.second - range.first) * std::min(t, 1.0));
  };
  const float x = between(PosX);
  const float y = between(PosY);
  return {x, y, 0};
}

void StarTwinkle::ChangeStarAlpha(float a) {
  starColor.a = a;  // kept unclamped: a negative opacity is how a star knows to start again
  engine::Color shown = starColor;
  shown.a = std::clamp(a, 0.0f, 1.0f);
  if (engine::Image* image = star.Get()) image->SetColor(shown);
  // Scale z stays 1: the canvas is flat, and a zero would make the transform singular.
  GetGameObject().GetTransform().SetLocalScale({a, a, 1});
}

void StarTwinkle::Turn(float degrees) {
  engine::Transform& t = GetGameObject().GetTransform();
  engine::Vector3 euler = t.LocalEulerAngles();
  euler.z += degrees;
  t.SetLocalEulerAngles(euler);
}

}  // namespace game
