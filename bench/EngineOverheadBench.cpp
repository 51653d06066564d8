// The engine's own cost per frame with nothing drawn: the frame loop walking a scene of
// 2,000 objects (the size of a busy photo booth with its panels), each with a component
// whose Update does almost nothing, on the null backend.

#include <benchmark/benchmark.h>

#include "engine/backend/null/NullBackend.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"

namespace {

class Ticker : public engine::Component {
 public:
  int ticks = 0;

 protected:
  void Update() override { benchmark::DoNotOptimize(++ticks); }
};

engine::Routine Blink() {
  for (;;) co_await engine::NextFrame{};
}

// objects: total objects, in groups of 50 under a common parent.
void BuildScene(int objects, bool withRoutines) {
  engine::GameObject* root = engine::GameObject::Create("Canvas");
  engine::GameObject* group = nullptr;
  for (int i = 0; i < objects; ++i) {
    if (i % 50 == 0) group = engine::GameObject::Create("Group", root);
    auto* ticker = engine::GameObject::Create("Item", group)->AddComponent<Ticker>();
    if (withRoutines && i % 10 == 0) ticker->StartRoutine(Blink());
  }
}

void BM_FrameWithoutDrawing(benchmark::State& state) {
  engine::NullBackend backend;
  engine::Runtime runtime(backend.Backends());
  runtime.SetFixedTimeStep(1.0 / 60.0);
  runtime.SetDrawing(false);
  runtime.RegisterScene("Bench", [&] { BuildScene(static_cast<int>(state.range(0)), state.range(1) != 0); });
  runtime.LoadSceneNow("Bench");
  runtime.RunFrame();
  for (auto _ : state) runtime.RunFrame();
  state.counters["objects"] = static_cast<double>(state.range(0));
  state.counters["routines"] = static_cast<double>(runtime.RunningRoutineCount());
}
BENCHMARK(BM_FrameWithoutDrawing)->Args({2000, 0})->Args({2000, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
