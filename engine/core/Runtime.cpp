#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/PlatformBackend.h"
#include "engine/backend/RenderBackend.h"
#include "engine/core/BetweenFrames.h"
#include "engine/core/Component.h"
#include "engine/core/FrameSignature.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/QuitRequest.h"
#include "engine/core/Redraw.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
Runtime* gCurrent = nullptr;
// The runtime made on first use when none was: it lives until the process ends and is
// never torn down, because at exit the statics its objects rely on (the handle registry,
// the log) may already be gone, and tearing it down then would touch freed memory.
Runtime* MakeFallbackRuntime() {
  static Runtime* fallback = new Runtime();
  return fallback;
}
const char* const kPersistentSceneName = "DontDestroyOnLoad";
constexpr double kTimeEpsilon = 1e-6;
constexpr double kForever = std::numeric_limits<double>::infinity();
// With a present that claims to wait for the display, frames still start no closer than
// the refresh period less this: a driver that only claims it cannot make the loop spin.
constexpr double kVsyncSlack = 0.002;

// A routine of a component whose object (or an ancestor) awaits destruction stops now,
// rather than stepping once more against objects that are going.
bool IsBeingDestroyed(const Component& c) {
  if (c.IsDestroying()) return true;
  for (const GameObject* o = &c.GetGameObject(); o != nullptr; o = o->GetParent())
    if (o->IsDestroying()) return true;
  return false;
}
}  // namespace

// The hooks may make new objects (a singleton asked for in OnDestroy), which would move
// the roots under a walk; so walk the roots as they were, and check each still exists.
void Runtime::RunDestroyHooksOfScene(Scene& scene) {
  std::vector<ObjectId> roots;
  for (const auto& root : scene.roots_) roots.push_back(root->InstanceId());
  for (ObjectId id : roots)
    if (auto* root = static_cast<GameObject*>(Object::Find(id))) Lifecycle::DestroyHooks(*root);
}

struct Runtime::RoutineEntry {
  std::uint64_t id = 0;
  Ref<Component> owner;
  Routine::Handle root;
  std::unique_ptr<RoutineState> state = std::make_unique<RoutineState>();
  bool stopped = false;
  bool running = false;
  ~RoutineEntry() {
    if (root) root.destroy();
  }
};

Runtime::Runtime(RuntimeBackends backends)
    : backends_(backends),
      previous_(gCurrent),
      persistent_(std::make_unique<Scene>(kPersistentSceneName)),
      active_(std::make_unique<Scene>("")) {
  gCurrent = this;
  Time::Reset();
  Input::Reset();
}

Runtime::~Runtime() {
  // Routines first: their frames may hold pointers into the objects below.
  routines_.clear();
  for (Scene* scene : {active_.get(), persistent_.get()}) {
    RunDestroyHooksOfScene(*scene);
  }
  routines_.clear();
  active_.reset();
  persistent_.reset();
  // Systems last: hooks run above may still reach them (a text field giving up focus).
  systemIndex_.clear();
  systems_.clear();
  gCurrent = previous_;
}

Runtime& Runtime::Current() {
  if (gCurrent == nullptr) gCurrent = MakeFallbackRuntime();
  return *gCurrent;
}

bool Runtime::HasCurrent() { return gCurrent != nullptr; }

// ----- construction and destruction -----

void Runtime::BeginConstruction() { ++constructionDepth_; }

void Runtime::EndConstruction() {
  if (--constructionDepth_ > 0) return;
  std::vector<ObjectId> built = std::move(constructed_);
  constructed_.clear();
  if (!built.empty()) frameRequested_ = true;  // new objects start, lay out and draw next frame
  for (ObjectId id : built) {
    if (auto* object = static_cast<GameObject*>(Object::Find(id))) {
      for (const auto& c : object->Components()) {
        // Sync objects one by one: each was noted, so children are covered too.
        Lifecycle::Sync(*c);
      }
    }
  }
}

void Runtime::NoteConstructed(GameObject* object) {
  if (constructed_.empty() || !(constructed_.back() == object->InstanceId())) constructed_.push_back(object->InstanceId());
}

Scene& Runtime::SceneForNewRoots() { return building_ != nullptr ? *building_ : *active_; }

void Runtime::DiscardUnbuilt(GameObject* parent, Scene* scene, std::size_t keep) {
  auto& list = parent != nullptr ? parent->children_ : scene->roots_;
  if (list.size() > keep) list.erase(list.begin() + static_cast<std::ptrdiff_t>(keep), list.end());
}

void Runtime::QueueDestroy(ObjectId id) {
  pendingDestroy_.push_back(id);
  frameRequested_ = true;
}

void Runtime::FlushDestroyed() {
  for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
    Object* object = Object::Find(pendingDestroy_[i]);
    if (object == nullptr) continue;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
      Lifecycle::DestroyHooks(*go);
      if (Object::Find(pendingDestroy_[i]) == nullptr) continue;
      std::unique_ptr<GameObject> doomed = go->Detach();
      doomed.reset();
    } else if (auto* c = dynamic_cast<Component*>(object)) {
      Lifecycle::DestroyHooks(*c);
      GameObject& owner = c->GetGameObject();
      auto& list = owner.components_;
      auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
      if (it != list.end()) list.erase(it);
    }
  }
  pendingDestroy_.clear();
}

// ----- scenes -----

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

bool Runtime::HasScene(const std::string& name) const { return builders_.count(name) != 0; }

void Runtime::LoadSceneAsync(const std::string& name) {
  if (!HasScene(name)) {
    LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return;
  }
  pendingScene_ = name;  // a later request in the same frame wins
  frameRequested_ = true;
}

void Runtime::LoadSceneNow(const std::string& name) {
  if (!HasScene(name)) {
    LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return;
  }
  SwitchScene(name);
}

const std::string& Runtime::ActiveSceneName() const { return active_->Name(); }
Scene& Runtime::ActiveScene() { return *active_; }
Scene& Runtime::PersistentScene() { return *persistent_; }

void Runtime::SwitchScene(const std::string& name) {
  auto next = std::make_unique<Scene>(name);
  Scene* previousBuilding = building_;
  building_ = next.get();
  // The new scene is named active while it builds, so code in its Awake sees its own name.
  std::swap(active_, next);
  bool built = true;
  BeginConstruction();
  try {
    builders_.at(name)();
  } catch (const std::exception& error) {
    LogError("exception while building scene '" + name + "': " + error.what());
    built = false;
  } catch (...) {
    LogError("exception while building scene '" + name + "': unknown exception");
    built = false;
  }
  building_ = previousBuilding;
  if (!built) {
    // Keep the old scene. What the builder made there never woke up, so it goes without
    // hooks; objects it moved to the persistent scene survive and wake up below.
    std::swap(active_, next);
    next.reset();
    EndConstruction();
    return;
  }
  // `next` now holds the old scene: it goes before the new one wakes up.
  RunDestroyHooksOfScene(*next);
  SweepRoutines();
  next.reset();
  EndConstruction();
}

GameObject* Runtime::FindObject(std::string_view path) const {
  std::size_t slash = path.find('/');
  std::string rootName(path.substr(0, slash));
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (Scene* scene : {active_.get(), persistent_.get()}) {
    for (const auto& root : scene->roots_) {
      if (root->GetName() != rootName) continue;
      if (GameObject* found = root->FindChild(rest)) return found;
    }
  }
  return nullptr;
}

// ----- canvas mapping -----

Runtime::CanvasMapping Runtime::Mapping() const {
  CanvasMapping m;
  if (backends_.renderer == nullptr) return m;
  Vector2Int out = backends_.renderer->OutputSize();
  if (out.x <= 0 || out.y <= 0) return m;
  m.scale = std::min(static_cast<float>(out.x) / Transform::kCanvasWidth, static_cast<float>(out.y) / Transform::kCanvasHeight);
  m.offsetX = (static_cast<float>(out.x) - Transform::kCanvasWidth * m.scale) * 0.5f;
  m.offsetY = (static_cast<float>(out.y) - Transform::kCanvasHeight * m.scale) * 0.5f;
  return m;
}

Vector2 Runtime::CanvasMapping::ToPixels(Vector2 canvas) const {
  return {offsetX + canvas.x * scale, offsetY + (Transform::kCanvasHeight - canvas.y) * scale};
}

Vector2 Runtime::CanvasMapping::ToCanvas(Vector2 pixels) const {
  return {(pixels.x - offsetX) / scale, Transform::kCanvasHeight - (pixels.y - offsetY) / scale};
}

// ----- routines -----

RoutineHandle Runtime::StartRoutine(Component& owner, Routine routine) {
  if (!routine.Valid()) return {};
  if (!owner.GetGameObject().IsActiveInHierarchy() || owner.IsDestroying()) {
    LogError("routine refused: '" + owner.GetGameObject().Path() + "' is inactive");
    return {};
  }
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutineId_++;
  entry->owner = &owner;
  entry->root = routine.Release();
  entry->root.promise().state = entry->state.get();
  entry->state->leaf = entry->root;
  RoutineEntry& ref = *entry;
  routines_.push_back(std::move(entry));
  ResumeOne(ref);
  return {ref.id};
}

void Runtime::StopRoutine(const Component& owner, RoutineHandle handle) {
  for (auto& entry : routines_)
    if (entry->id == handle.id && entry->owner.Id() == owner.InstanceId()) entry->stopped = true;
}

void Runtime::StopRoutinesOf(const Component& owner) {
  for (auto& entry : routines_)
    if (entry->owner.Id() == owner.InstanceId()) entry->stopped = true;
}

std::size_t Runtime::RunningRoutineCount() const {
  return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                [](const auto& e) { return !e->stopped && !e->state->done; }));
}

void Runtime::ResumeOne(RoutineEntry& entry) {
  Component* owner = entry.owner.Get();
  if (owner == nullptr) {
    entry.stopped = true;
    return;
  }
  entry.state->wait = {};
  entry.running = true;
  std::coroutine_handle<> leaf = entry.state->leaf;
  leaf.resume();
  entry.running = false;
  if (entry.state->done) {
    entry.stopped = true;
    if (entry.root.promise().error) {
      try {
        std::rethrow_exception(entry.root.promise().error);
      } catch (const std::exception& error) {
        Lifecycle::LogFailure(*owner, "a routine", error.what());
      } catch (...) {
        Lifecycle::LogFailure(*owner, "a routine", "unknown exception");
      }
    }
  }
}

void Runtime::ResumeRoutines(bool endOfFrame) {
  bool resumed = false;
  std::int64_t frame = Time::FrameCount();
  double now = Time::TimeSinceStart();
  std::size_t count = routines_.size();  // routines started now already took their first step
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry& entry = *routines_[i];
    if (entry.stopped || entry.state->done) continue;
    Component* owner = entry.owner.Get();
    if (owner == nullptr || !owner->GetGameObject().IsActiveInHierarchy() || IsBeingDestroyed(*owner)) {
      entry.stopped = true;
      continue;
    }
    RoutineWait& wait = entry.state->wait;
    bool ready = false;
    switch (wait.kind) {
      case RoutineWait::Kind::None:
        ready = !endOfFrame;
        break;
      case RoutineWait::Kind::NextFrame:
        ready = !endOfFrame && frame > wait.frame;
        break;
      case RoutineWait::Kind::Seconds:
        // Frame steps are floats summed into a double: allow their rounding, so that five
        // 20 ms frames make the 100 ms they were meant to.
        ready = !endOfFrame && frame > wait.frame && now + kTimeEpsilon >= wait.until;
        break;
      case RoutineWait::Kind::Until:
        if (!endOfFrame && frame > wait.frame) {
          bool thrown = !Lifecycle::Guard(*owner, "a routine's wait condition", [&] { ready = wait.condition && wait.condition(); });
          if (thrown) {
            entry.stopped = true;
            continue;
          }
        }
        break;
      case RoutineWait::Kind::EndOfFrame:
        ready = endOfFrame;
        break;
    }
    if (ready) {
      ResumeOne(entry);
      resumed = true;
    }
  }
  // What a routine changed after the frame was drawn shows on the next one.
  if (resumed && endOfFrame) frameRequested_ = true;
}

void Runtime::SweepRoutines() {
  std::erase_if(routines_, [](const auto& e) { return (e->stopped || e->state->done) && !e->running; });
}

// ----- the frame -----

void Runtime::InjectEvent(InputEvent event) { injected_.push_back(std::move(event)); }

void Runtime::ReadInput() {
  Input::BeginFrame();
  std::vector<InputEvent> events;
  if (backends_.platform != nullptr) events = backends_.platform->PollEvents();
  for (auto& e : injected_) events.push_back(std::move(e));
  injected_.clear();
  CanvasMapping mapping = Mapping();
  for (const InputEvent& event : events) {
    if (event.type == InputEventType::Quit) {
      quitEvent_ = true;
      continue;
    }
    if (event.type == InputEventType::Key && event.key == KeyCode::F11 && backends_.platform != nullptr)
      backends_.platform->SetFullscreen(!backends_.platform->IsFullscreen());
    Vector2 canvas = mapping.ToCanvas(event.position);
    Input::Record(event, canvas);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->HandleEvent(event, canvas);
  }
}

void Runtime::CollectActiveComponents(std::vector<Component*>& out) const {
  out.clear();
  std::vector<GameObject*> stack;
  for (Scene* scene : {persistent_.get(), active_.get()}) {
    for (auto it = scene->roots_.rbegin(); it != scene->roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      GameObject* object = stack.back();
      stack.pop_back();
      if (!object->activeSelf_) continue;
      for (const auto& c : object->components_)
        if (Lifecycle::IsRunning(*c)) out.push_back(c.get());
      for (auto it = object->children_.rbegin(); it != object->children_.rend(); ++it) stack.push_back(it->get());
    }
  }
}

void Runtime::UpdateComponents() {
  // Destruction waits for the end of the frame, so these pointers stay valid throughout;
  // objects and components made during Update start on the next frame.
  CollectActiveComponents(scratch_);
  std::vector<Component*> components = std::move(scratch_);
  for (Component* c : components) Lifecycle::RunStart(*c);
  for (Component* c : components) Lifecycle::RunUpdate(*c);
  scratch_ = std::move(components);
}

void Runtime::LateUpdateComponents() {
  CollectActiveComponents(scratch_);
  std::vector<Component*> components = std::move(scratch_);
  for (Component* c : components) Lifecycle::RunLateUpdate(*c);
  scratch_ = std::move(components);
}

void Runtime::LayoutFrame() {
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Layout();
}

void Runtime::DrawFrame() {
  if (backends_.renderer == nullptr) return;
  FrameSignature renderer(*backends_.renderer);
  renderer.BeginFrame(clearColor_);
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Draw(renderer);
  renderer.EndFrame();
  ++framesDrawn_;
  screenChanged_ = renderer.Value() != lastSignature_;
  lastSignature_ = renderer.Value();
}

void Runtime::RunFrame() {
  const double now = backends_.platform != nullptr ? backends_.platform->NowSeconds() : 0.0;
  frameStartedAt_ = now;
  // This frame answers the requests made so far; what asks during it asks for the next.
  frameRequested_ = false;
  if (wakeAt_ <= now) wakeAt_ = kForever;
  double step = fixedStep_;
  if (step <= 0) {
    step = lastClock_ < 0 ? 0.0 : now - lastClock_;
    lastClock_ = now;
  }
  Time::Advance(step);
  ReadInput();
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeforeUpdate();
  UpdateComponents();
  ResumeRoutines(false);
  LateUpdateComponents();
  LayoutFrame();
  // The frame before Run() returns for a quit is never seen: it is not drawn.
  if (drawing_ && !(running_ && (quitEvent_ || QuitRequest::IsAsked()))) {
    if (drawHold_ && drawHold_())
      frameRequested_ = true;  // drawn once the hold ends
    else
      DrawFrame();
  }
  ResumeRoutines(true);
  FlushDestroyed();
  SweepRoutines();
  if (!pendingScene_.empty()) {
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    SwitchScene(name);
    FlushDestroyed();
  }
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndFrame();
  // Where there are no threads, their work takes its turn now (nothing registers otherwise).
  BetweenFrames::RunTurns();
}

int Runtime::Run(const std::function<void()>& afterFrame) {
  quitEvent_ = false;  // a window closed during an earlier run does not end this one
  Redraw::SetWakeTarget(backends_.platform);
  running_ = true;
  while (!quitEvent_ && !QuitRequest::IsAsked()) {
    RunFrame();
    if (afterFrame) afterFrame();
    if (fixedStep_ <= 0 && !quitEvent_ && !QuitRequest::IsAsked()) WaitForNextFrame();
  }
  running_ = false;
  Redraw::SetWakeTarget(nullptr);
  return QuitRequest::IsAsked() ? QuitRequest::ExitCode() : 0;
}

// ----- frame pacing -----

void Runtime::RequestFrameIn(double seconds) {
  const double now = backends_.platform != nullptr ? backends_.platform->NowSeconds() : 0.0;
  wakeAt_ = std::min(wakeAt_, now + std::max(0.0, seconds));
}

double Runtime::SecondsUntilNextFrame() const {
  if (BetweenFrames::HasWork()) return 0;
  return SecondsUntilScreenChanges();
}

double Runtime::SecondsUntilScreenChanges() const {
  if (continuous_ || frameRequested_ || screenChanged_ || !pendingScene_.empty() || !injected_.empty()) return 0;
  for (const auto& system : systems_)
    if (system->NeedsFrame()) return 0;
  const double now = backends_.platform != nullptr ? backends_.platform->NowSeconds() : 0.0;
  double wait = wakeAt_ - now;
  const double gameNow = Time::TimeSinceStart();
  const float scale = Time::TimeScale();
  for (const auto& entry : routines_) {
    if (entry->stopped || entry->state->done) continue;
    const RoutineWait& w = entry->state->wait;
    if (w.kind != RoutineWait::Kind::Seconds) return 0;  // resumes, or polls, every frame
    if (scale > 0) wait = std::min(wait, (w.until - gameNow) / scale);
  }
  return std::max(0.0, wait);
}

bool Runtime::RunFrameIfDue() {
  PlatformBackend* platform = backends_.platform;
  if (platform == nullptr) {
    RunFrame();
    return true;
  }
  // An event read here is kept by the platform for the frame's PollEvents.
  const bool due = Redraw::TakeWake() || SecondsUntilScreenChanges() <= 0 || platform->WaitForEvents(0);
  const double now = platform->NowSeconds();
  if (!due) {
    if (restingSince_ < 0) restingSince_ = now;
    if (BetweenFrames::HasWork()) BetweenFrames::RunTurns();
    return false;
  }
  if (restingSince_ >= 0) {
    // The rest is not a frame: routines waiting seconds count it, no animation jumps by it.
    const double idle = now - restingSince_;
    Time::SkipIdle(idle);
    if (lastClock_ >= 0) lastClock_ += idle;
    restingSince_ = -1;
  }
  RunFrame();
  return true;
}

void Runtime::WaitForNextFrame() {
  PlatformBackend* platform = backends_.platform;
  if (platform == nullptr) return;
  double wait = SecondsUntilNextFrame();
  if (Redraw::TakeWake()) wait = 0;
  if (wait > 0) {
    const double before = platform->NowSeconds();
    platform->WaitForEvents(std::isinf(wait) ? -1.0 : wait);
    Redraw::TakeWake();  // the wait is over whatever woke it
    // The rest is not a frame: routines waiting seconds count it, no animation jumps by it.
    const double idle = platform->NowSeconds() - before;
    Time::SkipIdle(idle);
    if (lastClock_ >= 0) lastClock_ += idle;
  }
  // Never faster than the display: the next frame starts at its next refresh.
  const double period = platform->RefreshSeconds();
  const double now = platform->NowSeconds();
  if (platform->PresentWaitsForRefresh()) {
    platform->SleepUntil(frameStartedAt_ + period - kVsyncSlack);
    return;
  }
  nextFrameAt_ += period;
  if (nextFrameAt_ < now - period) nextFrameAt_ = now;  // after a rest or a slow frame
  platform->SleepUntil(nextFrameAt_);
}

}  // namespace engine
