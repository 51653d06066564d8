#pragma once
// TextAnchor: where content sits inside a rectangle (text in its label, children in a
// layout group).

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// The horizontal fraction (0 left .. 1 right) and the vertical one (0 top .. 1 bottom).
constexpr float AnchorFractionX(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
constexpr float AnchorFractionY(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

}  // namespace engine
