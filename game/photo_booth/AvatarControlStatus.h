#pragma once
// AvatarControlStatus: what a placed photo-booth object does with the finger — nothing but
// answer a tap (None), follow a drag (Drag) or turn its content (Rotate).

namespace game {

enum class AvatarControlStatus { None = 0, Drag = 1, Rotate = 2 };

}  // namespace game
