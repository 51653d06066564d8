#pragma once
// Runtime: the engine's frame loop and the owner of scenes, routines, input state and the
// backends. One runtime is current at a time; game code reaches it through the static
// facades (SceneManager, Time, Input, ...), never directly.
//
// One frame (RunFrame):
//   1. the clock advances; backend and injected events are read into Input and handed to
//      the systems (the UI's event system delivers pointer events and text)
//   2. systems' BeforeUpdate
//   3. Start of components that have not started, then Update of every active one
//   4. routines resume; 5. LateUpdate (animation, audio)
//   6. systems lay out, then draw between the renderer's BeginFrame and EndFrame;
//      routines waiting for the end of the frame resume
//   7. deferred destruction; a requested scene load replaces the active scene;
//      systems' EndFrame (work handed over from other threads runs here, see MainThread)

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/backend/InputEvent.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RuntimeSystem.h"

namespace engine {

class AudioBackend;
class Component;
class FontBackend;
class GameObject;
class PlatformBackend;
class RenderBackend;
class Scene;

struct RuntimeBackends {
  PlatformBackend* platform = nullptr;  // events, clock, text input; may be null (pure tests)
  RenderBackend* renderer = nullptr;    // drawing; null draws nothing
  FontBackend* fonts = nullptr;         // text measuring; null gives empty text
  AudioBackend* audio = nullptr;        // null is silent
};

class Runtime {
 public:
  // Makes this runtime current until it is destroyed (the previous one returns then).
  explicit Runtime(RuntimeBackends backends = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Current: the current runtime. When none was made, a bare one (no backends) is made on
  // first use, so that models and their tests can create objects without a window.
  static Runtime& Current();
  static bool HasCurrent();

  const RuntimeBackends& Backends() const { return backends_; }

  // RunFrame: one whole frame. Never throws: failures of game code are logged.
  void RunFrame();
  // Run: frames until a quit is asked (Application::Quit, QuitRequest) or a Quit event
  // arrives. Returns the exit code. `afterFrame`, when given, runs after each frame (the
  // automation driver). On the platform clock every frame is followed by WaitForNextFrame;
  // on a fixed time step (scripts, benchmarks) frames follow each other as fast as drawn.
  int Run(const std::function<void()>& afterFrame = {});

  // Frame pacing. WaitForNextFrame: rests while nothing is due (SecondsUntilNextFrame),
  // waking for an event, a wake from another thread or the next timed wake-up, then sleeps
  // until the display's next refresh unless the present itself waits for it.
  void WaitForNextFrame();
  // RunFrameIfDue: for a loop the host owns (a browser's animation frames): one frame when
  // one is due (as WaitForNextFrame would decide: something moves, an event or a wake
  // came, a timed wake-up is reached), else only a turn of the work between frames. The
  // time spent resting is skipped, as after WaitForNextFrame. True when a frame ran.
  bool RunFrameIfDue();
  // SecondsUntilNextFrame: 0 when the next frame is due at the next refresh (something
  // moves, input or a scene load is pending, the last frame differed from the one before);
  // the real seconds until the earliest timed wake-up; infinity when only an event can
  // change the screen.
  double SecondsUntilNextFrame() const;
  // RequestFrame: the next frame is needed (Redraw::Request). RequestFrameIn: a frame is
  // needed within `seconds` of real time.
  void RequestFrame() { frameRequested_ = true; }
  void RequestFrameIn(double seconds);
  // SetContinuousDrawing: on draws every frame at the refresh rate, even at rest (debugging).
  void SetContinuousDrawing(bool continuous) { continuous_ = continuous; }
  // FramesDrawn: frames drawn and presented since the runtime began.
  std::int64_t FramesDrawn() const { return framesDrawn_; }

  // SetFixedTimeStep: when positive, each frame advances the clock by this many seconds
  // instead of reading the platform clock (scripts, benchmarks).
  void SetFixedTimeStep(double seconds) { fixedStep_ = seconds; }
  // SetDrawing: off skips layout drawing and presenting (benchmarks of the update cost).
  void SetDrawing(bool drawing) { drawing_ = drawing; }
  // SetDrawHold: while `hold` answers true, frames update but draw nothing and the next
  // frame stays due: where a save is done only once a store of its own has it (the
  // browser's IndexedDB), a purchase shows as done only after that.
  void SetDrawHold(std::function<bool()> hold) { drawHold_ = std::move(hold); }

  // InjectEvent: queues an input event as if the platform had sent it (automation).
  // Pointer positions are output pixels, like the backend's.
  void InjectEvent(InputEvent event);

  // Scene registry and loading (SceneManager forwards here).
  using SceneBuilder = std::function<void()>;
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const;
  void LoadSceneAsync(const std::string& name);
  // LoadSceneNow: builds and switches at once (tests and the first scene).
  void LoadSceneNow(const std::string& name);
  const std::string& ActiveSceneName() const;
  Scene& ActiveScene();
  Scene& PersistentScene();
  bool IsSceneLoadPending() const { return !pendingScene_.empty(); }

  // FindObject: an object by path from a root of any loaded scene ("Canvas/Panel/Button").
  // Inactive objects are found too. Null when none.
  GameObject* FindObject(std::string_view path) const;

  // Canvas mapping: canvas units (y up) to output pixels (y down), letter-boxed.
  struct CanvasMapping {
    float scale = 1;
    float offsetX = 0, offsetY = 0;
    Vector2 ToPixels(Vector2 canvas) const;
    Vector2 ToCanvas(Vector2 pixels) const;
  };
  CanvasMapping Mapping() const;

  // GetSystem: the runtime's system of type T, made (default-constructed) on first use.
  // Systems take their frame turns in the order they were made; see RuntimeSystem.
  template <class T>
  T& GetSystem() {
    static_assert(std::is_base_of_v<RuntimeSystem, T>, "systems derive from engine::RuntimeSystem");
    auto it = systemIndex_.find(std::type_index(typeid(T)));
    if (it != systemIndex_.end()) return static_cast<T&>(*it->second);
    auto system = std::make_unique<T>();
    T& ref = *system;
    systemIndex_.emplace(std::type_index(typeid(T)), system.get());
    systems_.push_back(std::move(system));
    return ref;
  }
  // FindSystem: the system of type T when it was made, else null.
  template <class T>
  T* FindSystem() const {
    auto it = systemIndex_.find(std::type_index(typeid(T)));
    return it != systemIndex_.end() ? static_cast<T*>(it->second) : nullptr;
  }

  // The colour the frame is cleared to (the letter-box bars around the canvas).
  void SetClearColor(Color color) { clearColor_ = color; }

  // Used by the object model; not for game code.
  // ImmediateScope: components attached inside wake up at once even while a scene or a
  // template is being built (singletons made on first use).
  class ImmediateScope {
   public:
    explicit ImmediateScope(Runtime& runtime) : runtime_(runtime), depth_(std::exchange(runtime.constructionDepth_, 0)) {}
    ~ImmediateScope() { runtime_.constructionDepth_ = depth_; }
    ImmediateScope(const ImmediateScope&) = delete;
    ImmediateScope& operator=(const ImmediateScope&) = delete;

   private:
    Runtime& runtime_;
    int depth_;
  };
  void BeginConstruction();
  void EndConstruction();
  bool IsConstructing() const { return constructionDepth_ > 0; }
  void NoteConstructed(GameObject* object);
  Scene& SceneForNewRoots();
  // DiscardUnbuilt: frees, without hooks, the children of `parent` (or roots of `scene`)
  // from index `keep` on: what a failed template had built, none of it awake yet.
  void DiscardUnbuilt(GameObject* parent, Scene* scene, std::size_t keep);
  void QueueDestroy(ObjectId id);
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(const Component& owner, RoutineHandle handle);
  void StopRoutinesOf(const Component& owner);
  std::size_t RunningRoutineCount() const;

 private:
  struct RoutineEntry;
  void ReadInput();
  void UpdateComponents();
  void LateUpdateComponents();
  void ResumeRoutines(bool endOfFrame);
  void SweepRoutines();
  void ResumeOne(RoutineEntry& entry);
  void LayoutFrame();
  void DrawFrame();
  void FlushDestroyed();
  void SwitchScene(const std::string& name);
  static void RunDestroyHooksOfScene(Scene& scene);
  void CollectActiveComponents(std::vector<Component*>& out) const;
  double SecondsUntilScreenChanges() const;

  RuntimeBackends backends_;
  Runtime* previous_ = nullptr;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  Scene* building_ = nullptr;
  std::map<std::string, SceneBuilder> builders_;
  std::string pendingScene_;
  int constructionDepth_ = 0;
  std::vector<ObjectId> constructed_;
  std::vector<ObjectId> pendingDestroy_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::uint64_t nextRoutineId_ = 1;
  std::vector<InputEvent> injected_;
  std::vector<std::unique_ptr<RuntimeSystem>> systems_;
  std::map<std::type_index, RuntimeSystem*> systemIndex_;
  Color clearColor_{0, 0, 0, 1};
  std::vector<Component*> scratch_;
  double fixedStep_ = 0;
  double lastClock_ = -1;
  bool drawing_ = true;
  bool quitEvent_ = false;
  bool running_ = false;  // inside Run(): a quit asked for ends it after this frame
  // Frame pacing (see WaitForNextFrame).
  bool continuous_ = false;
  bool frameRequested_ = true;  // the first frame is always drawn
  bool screenChanged_ = true;   // the last frame differed from the one before
  double wakeAt_ = std::numeric_limits<double>::infinity();  // platform seconds of the earliest timed wake-up
  double nextFrameAt_ = -std::numeric_limits<double>::infinity();  // platform seconds the next frame may start
  std::function<bool()> drawHold_;
  double restingSince_ = -1;  // RunFrameIfDue: platform seconds the rest began, -1 while frames run
  double frameStartedAt_ = 0;
  std::uint64_t lastSignature_ = 0;
  std::int64_t framesDrawn_ = 0;
};

}  // namespace engine
