// The photo booth's frame against the same draw calls made bare, in the same run: the real
// "PhotoBooth" scene with the generated art, 10 avatars in a full outfit (scaled 0.5 to
// 1.5, every other one turned), 40 decorations, pets and emoticons, and 5 text bubbles
// with text. One frame's renderer calls are recorded and replayed as the bare floor, so
// both draw exactly the same sprites from the same textures.
//
// Cases: 0 at rest; 1 while a finger drags the selected avatar (an event every frame);
// 2 a photo: each iteration takes one and times the longest frame until it is stored.
// Counters: frame_ms, bare_ms, ratio (wall), cpu_ratio (main-thread CPU); for the photo,
// photo_frame_ms (the longest frame while it is taken) and rest_frame_ms.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "BenchHarness.h"
#include "engine/backend/RenderBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/io/DataPaths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/InputField.h"
#include "game/camera/ShareButton.h"
#include "game/dressup/Category.h"
#include "game/dressup/DressupModel.h"
#include "game/model/MainGameModel.h"
#include "game/photo_booth/AvatarControl.h"
#include "game/photo_booth/PhotoBoothController.h"
#include "game/photo_booth/PhotoBoothScene.h"
#include "game/photo_booth/RoomModel.h"
#include "game/ui/CommonPopup.h"

namespace {

using Clock = std::chrono::steady_clock;

// RecordingRenderer: passes every call on to the real renderer and, while recording, keeps
// a copy, so the frame can be replayed with nothing of the engine around it.
class RecordingRenderer final : public engine::RenderBackend {
 public:
  // The texture is kept by pointer and not owned, so a recorded call can be replayed only while
  // that texture is alive. Source, corners and tint are copied.
  struct TextureCall {
    const engine::BackendTexture* texture;
    engine::RectInt source;
    std::array<engine::Vector2, 4> corners;
    engine::Color tint;
  };
  // Vertices and indices are copied because DrawGeometry receives spans, which only view the
  // caller's memory. The texture pointer is kept as it came, null included.
  struct GeometryCall {
    const engine::BackendTexture* texture;
    std::vector<engine::DrawVertex> vertices;
    std::vector<int> indices;
  };
  using Call = std::variant<TextureCall, GeometryCall, std::optional<engine::RectInt>>;

  // Keeps a reference, so the real renderer must outlive the recorder.
  explicit RecordingRenderer(engine::RenderBackend& real) : real_(real) {}
  // Textures come straight from the real renderer, with no wrapper. That is why the pointers in
  // the recorded calls can be handed back to it in Replay.
  std::unique_ptr<engine::BackendTexture> CreateTexture(const engine::PixelImage& image) override {
    return real_.CreateTexture(image);
  }
  engine::Vector2Int OutputSize() const override { return real_.OutputSize(); }
  void BeginFrame(engine::Color clear) override {
    // Starting a frame drops the earlier recording, so the list holds one frame at most. With
    // recording off the list is left alone, and the same frame can be replayed as often as needed.
    if (recording) calls.clear();
    real_.BeginFrame(clear);
  }
  void DrawTexture(const engine::BackendTexture& texture, const engine::RectInt& source,
                   const std::array<engine::Vector2, 4>& corners, engine::Color tint) override {
    if (recording) calls.push_back(TextureCall{&texture, source, corners, tint});
    real_.DrawTexture(texture, source, corners, tint);
  }
  void DrawGeometry(const engine::BackendTexture* texture, std::span<const engine::DrawVertex> vertices,
                    std::span<const int> indices) override {
    if (recording)
      calls.push_back(GeometryCall{texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
    real_.DrawGeometry(texture, vertices, indices);
  }
  void SetClipRect(const std::optional<engine::RectInt>& clip) override {
    // Clip changes go into the same list as the draws, because their order decides which draws are
    // clipped. An empty optional is recorded too.
    if (recording) calls.push_back(clip);
    real_.SetClipRect(clip);
  }
  void EndFrame() override { real_.EndFrame(); }
  engine::PixelImage ReadPixels() override { return real_.ReadPixels(); }

  // Replay: the recorded frame straight on the real renderer.
  void Replay() {
    // Calls go to the real renderer directly and are not recorded again. The clear colour is not
    // part of the recording, so the replay clears to opaque black.
    real_.BeginFrame({0, 0, 0, 1});
    for (const Call& call : calls) {
      if (const auto* t = std::get_if<TextureCall>(&call)) {
        real_.DrawTexture(*t->texture, t->source, t->corners, t->tint);
      } else if (const auto* g = std::get_if<GeometryCall>(&call)) {
        real_.DrawGeometry(g->texture, g->vertices, g->indices);
      } else {
        // The two other alternatives are ruled out above, so this std::get cannot throw.
        real_.SetClipRect(std::get<std::optional<engine::RectInt>>(call));
      }
    }
    real_.EndFrame();
  }

  bool recording = false;
  std::vector<Call> calls;

 private:
  engine::RenderBackend& real_;
};

// Dresses an avatar in the first item of each base category. For a pair category the item is
// stored under the code with "_2" appended, otherwise under the plain code.
game::Outfit FullOutfit(game::MainGameModel& model, game::Gender gender) {
  game::Outfit outfit;
  for (const std::string& code : game::Category::getAllBaseCategories()) {
    game::SpriteList items = model.Dressup(gender).GetItemsByCategory(code);
    // A category without items is left out of the outfit; front() on an empty list would be
    // undefined.
    if (items.empty()) continue;
    outfit.Set(game::Category::IsPairCategory(code) ? code + "_2" : code, items.front()->name);
  }
  return outfit;
}

// StageRoom: 10 avatars, 40 items and 5 bubbles spread over the room.
void StageRoom(game::PhotoBoothController& booth, game::MainGameModel& model) {
  for (int i = 0; i < 10; ++i) {
    const game::Gender gender = i % 2 == 0 ? game::Gender::Female : game::Gender::Male;
    game::AvatarControl* avatar = booth.PlaceAvatar(game::AvatarSlot(i, FullOutfit(model, gender), gender));
    engine::Transform& t = avatar->GetTransform();
    const float scale = 0.5f + 0.1f * static_cast<float>(i + 1);  // 0.6 .. 1.5
    t.SetLocalScale({scale, scale, 1});
    // Five columns 200 apart and two rows 600 apart: i = 7 is column 2, row 1, so it stands at
    // (540, 1300).
    t.SetWorldPosition({140.0f + 200.0f * static_cast<float>(i % 5), 700.0f + 600.0f * static_cast<float>(i / 5)});
    // Only the content is turned, not the avatar's own transform. The angles run from 12 degrees
    // for i = 1 to 108 for i = 9.
    if (i % 2 == 1) avatar->Content()->GetTransform().SetLocalEulerAngles({0, 0, 12.0f * static_cast<float>(i)});
  }
  std::vector<game::SpritePtr> items;
  for (const std::string& code : {game::RoomModel::DECO, game::RoomModel::PET, game::RoomModel::EMOTICON})
    for (const auto& sprite : model.RoomItems().SpritesOf(code)) items.push_back(sprite);
  for (int i = 0; i < 40; ++i) {
    // The index wraps round when there are fewer than 40 sprites, so sprites repeat. The list must
    // not be empty, as the remainder by zero is undefined.
    game::AvatarControl* item = booth.PlaceItem(items[static_cast<std::size_t>(i) % items.size()]);
    // Eight columns and five rows: i = 39 is column 7, row 4, at (930, 1420).
    item->GetTransform().SetWorldPosition({90.0f + 120.0f * static_cast<float>(i % 8), 380.0f + 260.0f * static_cast<float>(i / 8)});
  }
  const game::SpriteList bubbles = model.RoomItems().SpritesOf(game::RoomModel::TEXTBUBLE);
  for (int i = 0; i < 5; ++i) {
    game::AvatarControl* bubble = booth.PlaceTextBubble(bubbles[static_cast<std::size_t>(i) % bubbles.size()]);
    bubble->GetTransform().SetWorldPosition({220.0f + 160.0f * static_cast<float>(i), 1500.0f - 40.0f * static_cast<float>(i)});
    // Latin and Japanese in one string, so the text takes in both scripts. A bubble without an
    // InputField keeps what it has.
    if (auto* field = bubble->GetGameObject().GetComponent<engine::InputField>()) field->SetText("Best day ever! 最高の日");
  }
}

// Takes canvas units and maps them to output pixels, so callers can pass a transform's world
// position as it is.
void InjectPointer(engine::Runtime& runtime, engine::InputEventType type, engine::Vector2 canvas) {
  engine::InputEvent e;
  e.type = type;
  e.position = runtime.Mapping().ToPixels(canvas);
  runtime.InjectEvent(e);
}

// Args: case (0 at rest, 1 dragging, 2 photo).
void BM_PhotoBoothVersusBare(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  const int width = 540;
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("frillora-bench-booth-" + std::to_string(::getpid()));
  engine::DataPaths::SetAssetsRoot(FRILLORA_BENCH_ASSETS);
  engine::DataPaths::SetPersistentDataPath(data);
  ::setenv("FRILLORA_REACHABILITY", "network", 1);
  ::setenv("FRILLORA_PICTURES_DIR", (data / "Pictures").c_str(), 1);

  std::unique_ptr<engine::SdlPlatform> platform = benchharness::OpenPlatform(state, engine::RendererKind::Software, width);
  if (!platform) return;
  RecordingRenderer recorder(platform->Renderer());
  std::string label;
  {
    engine::Runtime runtime({platform.get(), &recorder, &platform->Fonts(), nullptr});
    runtime.SetFixedTimeStep(1.0 / 60.0);
    engine::PlayerPrefs::SetInt(game::PhotoBoothController::kNoNeedShowHowTodo, 999);
    runtime.RegisterScene("PhotoBooth", game::PhotoBoothScene::Build);
    runtime.LoadSceneNow("PhotoBooth");
    for (int i = 0; i < 3; ++i) runtime.RunFrame();
    game::MainGameModel& model = game::MainGameModel::Instance();
    auto* booth = runtime.FindObject("Canvas")->GetComponent<game::PhotoBoothController>();
    StageRoom(*booth, model);
    game::AvatarControl* dragged = nullptr;
    for (int i = 0; i < 30; ++i) runtime.RunFrame();  // textures uploaded, text laid out
    if (mode == 1) {
      // The first avatar, brought over everything else so the finger finds it.
      dragged = booth->avatarContainer->GetTransform().GetChild(0)->GetGameObject().GetComponent<game::AvatarControl>();
      booth->Select(dragged);
      booth->BringToFront();
      for (int i = 0; i < 3; ++i) runtime.RunFrame();
    }
    recorder.recording = true;
    runtime.RunFrame();
    recorder.recording = false;
    recorder.Replay();
    platform->FinishDrawing();

    double frame = 0, bare = 0, frameCpu = 0, bareCpu = 0, photoFrame = 0, restFrame = 0;
    int step = 0;
    engine::Vector2 finger = dragged != nullptr ? dragged->GetTransform().WorldPosition() : engine::Vector2{};
    if (dragged != nullptr) InjectPointer(runtime, engine::InputEventType::PointerDown, finger);
    for (auto _ : state) {
      if (mode == 2) {
        // A photo as the camera button takes it: the frames until it is stored and the menus
        // are back; the longest is the stall.
        game::ShareButton* camera = booth->shareButton.Get();
        camera->Share();
        double longest = 0;
        const Clock::time_point start = Clock::now();
        while (camera->IsTakingPhoto()) {
          const Clock::time_point a = Clock::now();
          runtime.RunFrame();
          platform->FinishDrawing();
          longest = std::max(longest, std::chrono::duration<double>(Clock::now() - a).count());
        }
        photoFrame += longest;
        game::CommonPopup::Instance().CloseAll();  // the share question, gone without a clip
        const Clock::time_point a = Clock::now();
        runtime.RunFrame();
        platform->FinishDrawing();
        restFrame += std::chrono::duration<double>(Clock::now() - a).count();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        continue;
      }
      if (dragged != nullptr) {
        // Back and forth, 6 units a frame, past the drag threshold from the first move.
        finger.x += (step++ / 40) % 2 == 0 ? 6.0f : -6.0f;
        InjectPointer(runtime, engine::InputEventType::PointerMove, finger);
      }
      const double cpuStart = benchharness::ThreadCpuSeconds();
      const Clock::time_point start = Clock::now();
      runtime.RunFrame();
      platform->FinishDrawing();
      const Clock::time_point middle = Clock::now();
      const double cpuMiddle = benchharness::ThreadCpuSeconds();
      recorder.Replay();
      platform->FinishDrawing();
      const Clock::time_point end = Clock::now();
      frame += std::chrono::duration<double>(middle - start).count();
      bare += std::chrono::duration<double>(end - middle).count();
      frameCpu += cpuMiddle - cpuStart;
      bareCpu += benchharness::ThreadCpuSeconds() - cpuMiddle;
      state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    const double n = static_cast<double>(state.iterations());
    if (mode == 2) {
      state.counters["photo_frame_ms"] = photoFrame / n * 1e3;
      state.counters["rest_frame_ms"] = restFrame / n * 1e3;
    } else {
      state.counters["frame_ms"] = frame / n * 1e3;
      state.counters["bare_ms"] = bare / n * 1e3;
      state.counters["ratio"] = bare > 0 ? frame / bare : 0;
      state.counters["cpu_ratio"] = bareCpu > 0 ? frameCpu / bareCpu : 0;
      state.counters["calls"] = static_cast<double>(recorder.calls.size());
    }
    state.counters["placed"] = static_cast<double>(booth->avatarContainer->ChildCount());
    label = std::string(mode == 0 ? "at rest" : mode == 1 ? "dragging" : "photo") + " 540x960 " +
            platform->RendererDescription();
    if (dragged != nullptr) InjectPointer(runtime, engine::InputEventType::PointerUp, finger);
  }
  game::MainGameModel::DestroyInstance();
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  state.SetLabel(label);
}

// UseManualTime makes the library use the times given to SetIterationTime, also when it works out
// how many iterations fill the two seconds.
BENCHMARK(BM_PhotoBoothVersusBare)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
