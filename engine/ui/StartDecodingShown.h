#pragma once
// StartDecodingShown: queues, on the worker threads, the decoding of every texture the
// images of a freshly built screen show, in the order they are drawn. Done right after a
// scene is built, the pages decode while the screen's components start, so the first
// draw finds them ready (or nearly) instead of decoding them one after another itself.

namespace engine {

class GameObject;

void StartDecodingShown(const GameObject& root);

}  // namespace engine
