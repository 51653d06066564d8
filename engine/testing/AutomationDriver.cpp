/*
 * Plays a script of commands against the runtime and turns the outcome into an exit code.
 * AfterFrame hands the current command to Step, which answers true when it is done and false when
 * it needs another frame or the run has ended, so several quick commands can complete in one
 * frame. What a command remembers between frames lives mainly in phase_, counter_ and startedAt_.
 * Input is injected as events; checks read the objects, files or drawn pixels. Fail records the
 * reason and calls Finish, which collects the pending screenshots and quits with 0 or 1.
 */
#include "engine/testing/AutomationDriver.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/RenderBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/DataPaths.h"
#include "engine/platform/Application.h"
#include "engine/platform/Gallery.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/WorkerPool.h"
#include "engine/testing/CellFit.h"
#include "engine/testing/ScreenshotPlace.h"
#include "engine/testing/TextContrast.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using Kind = ScriptCommand::Kind;

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// %g drops trailing zeros: 10.0 reads "10 s" and 2.5 reads "2.5 s".
std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", seconds);
  return text;
}

// PicturesInGallery: the finished pictures in the gallery folder; a save's temporary file
// does not end in ".png", so a picture counts once it is whole.
int PicturesInGallery() {
  int count = 0;
  std::error_code error;
  // A folder that cannot be opened leaves the iterator at its end, so it counts as 0 pictures
  // rather than as an error.
  for (std::filesystem::directory_iterator it(Gallery::Folder(), error), end; !error && it != end; it.increment(error))
    if (it->path().extension() == ".png" && it->is_regular_file(error)) ++count;
  return count;
}

// FilesDiffer: why the two files of the data folder are not the same bytes, or "".
std::string FilesDiffer(const std::string& first, const std::string& second, std::string* a, std::string* b) {
  for (const std::string& name : {first, second})
    if (!DataPaths::IsPlainFileName(name)) return "not a plain file name: " + name;
  auto read = [](const std::filesystem::path& path, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
  };
  const std::filesystem::path folder = DataPaths::PersistentDataPath();
  if (!read(folder / first, a)) return first + " cannot be read";
  if (!read(folder / second, b)) return second + " cannot be read";
  // Equal sizes can land here too: "120 bytes" twice means that the contents differ.
  if (*a != *b) return first + " (" + std::to_string(a->size()) + " bytes) and " + second + " (" +
                       std::to_string(b->size()) + " bytes) differ";
  return "";
}

}  // namespace

AutomationDriver::AutomationDriver(Runtime& runtime, AutomationScript script, std::filesystem::path screenshotFolder)
    : runtime_(runtime), script_(std::move(script)), screenshotFolder_(std::move(screenshotFolder)) {}

AutomationDriver::~AutomationDriver() {
  // Without threads the encodings are queued jobs of the main loop, which ends here.
  WorkerPool::DrainShared();
  // Finish empties shots_, so something is left to wait for only when the driver goes away before
  // the run has ended.
  for (PendingShot& shot : shots_)
    if (shot.saved.valid()) shot.saved.wait();
}

void AutomationDriver::AfterFrame() {
  while (!finished_ && next_ < script_.commands.size()) {
    const ScriptCommand& command = script_.commands[next_];
    // Taken again as long as phase_ is 0, so a command that measures from startedAt_ must raise
    // phase_ in its first call; otherwise its wait would start afresh every frame and never end.
    if (phase_ == 0) startedAt_ = Time::UnscaledTime();
    if (!Step(command)) return;
    ++next_;
    phase_ = 0;
    counter_ = 0;
  }
  // Running out of commands ends the run just as Quit does.
  if (!finished_) Finish();
}

// Finds an object by path, where a name may carry an index among siblings of the same name. For
// "/Canvas/List/Item[-1]/Label" the runtime finds "Canvas/List", then the loop below walks
// "Item[-1]" and "Label" child by child. Answers null for an empty path, a malformed index or a
// part that matches nothing.
GameObject* AutomationDriver::Find(const std::string& path) const {
  std::string_view relative = path;
  while (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
  if (relative.empty()) return nullptr;
  // The part before the first indexed name is found as the runtime finds any path.
  const std::size_t bracket = relative.find('[');
  if (bracket == std::string_view::npos) return runtime_.FindObject(relative);
  const std::size_t slash = relative.rfind('/', bracket);
  if (slash == std::string_view::npos) return nullptr;  // roots are not indexed
  GameObject* current = runtime_.FindObject(relative.substr(0, slash));
  std::string_view rest = relative.substr(slash + 1);
  while (current != nullptr && !rest.empty()) {
    const std::size_t next = rest.find('/');
    std::string_view part = rest.substr(0, next);
    rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
    long index = 0;
    if (part.size() > 2 && part.back() == ']') {
      const std::size_t open = part.find('[');
      if (open == std::string_view::npos) return nullptr;
      // For "Item[-1]" the bracket is at 4 and the size is 8, so 2 characters from position 5 give
      // "-1".
      const std::string number(part.substr(open + 1, part.size() - open - 2));
      char* end = nullptr;
      index = std::strtol(number.c_str(), &end, 10);
      // The whole text between the brackets must be a number: "[]" and "[1x]" find nothing, rather
      // than being read as 0 and 1.
      if (number.empty() || *end != '\0') return nullptr;
      part = part.substr(0, open);
    }
    std::vector<GameObject*> named;
    // Children on their way out are skipped, so indexes count only those that stay. A part without
    // an index takes the first match.
    for (const auto& child : current->Children())
      if (child->GetName() == part && !child->IsDestroying()) named.push_back(child.get());
    const long count = static_cast<long>(named.size());
    // Negative indexes count from the end: with 3 matches, -1 becomes 2, the last one, while -4
    // becomes -1 and finds nothing.
    if (index < 0) index += count;
    current = index >= 0 && index < count ? named[static_cast<std::size_t>(index)] : nullptr;
  }
  return current;
}

// A missing object counts as not active, so CheckInactive also passes for a path that finds
// nothing.
bool AutomationDriver::IsActive(const std::string& path) const {
  GameObject* object = Find(path);
  return object != nullptr && object->IsActiveInHierarchy() && !object->IsDestroying();
}

// Besides the answer it fills `actual` with the quoted text, or with the reason there is none.
// Print relies on that and ignores the answer.
bool AutomationDriver::TextIs(const std::string& path, const std::string& expected, std::string* actual) const {
  GameObject* object = Find(path);
  if (object == nullptr) {
    *actual = "no such object";
    return false;
  }
  // A button's label sits on a child: look there when the object has no text itself.
  Text* text = object->GetComponent<Text>();
  if (text == nullptr) text = object->GetComponentInChildren<Text>(true);
  if (text == nullptr) {
    *actual = "the object has no text";
    return false;
  }
  *actual = Quoted(text->GetText());
  return text->GetText() == expected;
}

// Answers the sprite, colour, child count and child order checks. `problem` may be filled even
// when the check holds, so it means something only after a false answer.
bool AutomationDriver::ObjectCheckHolds(const ScriptCommand& command, std::string* problem) const {
  GameObject* object = Find(command.target.path);
  if (object == nullptr || object->IsDestroying()) {
    *problem = command.target.path + " does not exist";
    return false;
  }
  if (command.kind == ScriptCommand::Kind::CheckSprite) {
    Image* image = object->GetComponent<Image>();
    if (image == nullptr) {
      *problem = "the object has no image";
      return false;
    }
    const std::string shown = image->GetSprite() ? image->GetSprite()->name : "";
    *problem = "it shows " + Quoted(shown);
    return shown == command.text;
  }
  if (command.kind == ScriptCommand::Kind::CheckColor) {
    Graphic* graphic = object->GetComponent<Image>();
    if (graphic == nullptr) graphic = object->GetComponent<Text>();
    if (graphic == nullptr) {
      *problem = "the object has no image or text";
      return false;
    }
    const Color c = graphic->GetColor();
    const Color want = command.color;
    // One step of an 8-bit channel passes, with a little room for float rounding: 127/255 against
    // 128/255 differs by about 0.0039 and holds, two steps differ by about 0.0078 and do not.
    const float tolerance = 1.0f / 255 + 1e-4f;
    // Colours are not clamped, so a channel outside 0 to 1 can print up to 8 hex digits: "#", 32
    // digits and the terminator still fit.
    char found[40];
    std::snprintf(found, sizeof found, "#%02X%02X%02X%02X", static_cast<unsigned>(std::lround(c.r * 255)),
                  static_cast<unsigned>(std::lround(c.g * 255)), static_cast<unsigned>(std::lround(c.b * 255)),
                  static_cast<unsigned>(std::lround(c.a * 255)));
    *problem = std::string("its colour is ") + found;
    return std::fabs(c.r - want.r) <= tolerance && std::fabs(c.g - want.g) <= tolerance &&
           std::fabs(c.b - want.b) <= tolerance && std::fabs(c.a - want.a) <= tolerance;
  }
  // Children that count: active ones that are not on their way out at the end of the frame.
  std::vector<std::string> names;
  for (int i = 0; i < object->ChildCount(); ++i) {
    GameObject* child = object->GetChild(i);
    if (child->IsActiveSelf() && !child->IsDestroying()) names.push_back(child->GetName());
  }
  std::string listed;
  for (const auto& name : names) listed += (listed.empty() ? "" : " ") + name;
  // CheckChildren compares only the number, which the command carries in `frames`; CheckOrder
  // below needs the same names in the same order.
  if (command.kind == ScriptCommand::Kind::CheckChildren) {
    *problem = "it has " + std::to_string(names.size()) + " active children";
    return static_cast<int>(names.size()) == command.frames;
  }
  *problem = "its active children are " + (listed.empty() ? std::string("none") : listed);
  return names == command.names;
}

// Gives the canvas point a command aims at: the literal point when it has no path, otherwise the
// centre of the object's rectangle. On false the run has already been failed, so callers just
// return.
bool AutomationDriver::ResolvePoint(const ScriptCommand& command, Vector2* canvasPoint) {
  if (command.target.path.empty()) {
    *canvasPoint = command.target.point;
    return true;
  }
  GameObject* object = Find(command.target.path);
  if (object == nullptr) {
    Fail(command, "no object at " + command.target.path);
    return false;
  }
  if (!object->IsActiveInHierarchy()) {
    Fail(command, command.target.path + " is not active");
    return false;
  }
  const Transform& transform = object->GetTransform();
  // The rectangle is in the object's own space, so its centre is worked out there and then
  // transformed: x -20 with width 100 gives 30 before the transform.
  Rect rect = transform.GetRect();
  *canvasPoint = transform.TransformPoint({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f});
  return true;
}

// Script points are in canvas units and events in pixels; the conversion is made here, so callers
// stay in canvas units.
void AutomationDriver::Pointer(int type, int id, Vector2 canvasPoint) {
  InputEvent event;
  event.type = static_cast<InputEventType>(type);
  event.pointerId = id;
  event.position = runtime_.Mapping().ToPixels(canvasPoint);
  runtime_.InjectEvent(std::move(event));
}

// Does one frame's share of the command. Checks answer `!finished_`, because Fail sets finished_
// and a failed check must not count as done.
bool AutomationDriver::Step(const ScriptCommand& command) {
  const int down = static_cast<int>(InputEventType::PointerDown);
  const int move = static_cast<int>(InputEventType::PointerMove);
  const int up = static_cast<int>(InputEventType::PointerUp);
  const Vector2 spread{kTwoFingerSpread * 0.5f, 0};
  switch (command.kind) {
    case Kind::Tap:
      // Press, release and completion fall in three successive calls, so the runtime gets a frame
      // to handle each event before the next command starts. The point is resolved once, so the
      // release lands where the press did even if the object has moved.
      if (phase_ == 0) {
        if (!ResolvePoint(command, &from_)) return false;
        Pointer(down, 0, from_);
      } else if (phase_ == 1) {
        Pointer(up, 0, from_);
      }
      return phase_++ == 2;
    // Both fingers go down in one frame and up in the next, half the spread to either side of the
    // point. Their ids, 1 and 2, keep them apart from the single pointer 0.
    case Kind::Tap2:
      if (phase_ == 0) {
        if (!ResolvePoint(command, &from_)) return false;
        Pointer(down, 1, from_ - spread);
        Pointer(down, 2, from_ + spread);
      } else if (phase_ == 1) {
        Pointer(up, 1, from_ - spread);
        Pointer(up, 2, from_ + spread);
      }
      return phase_++ == 2;
    case Kind::Drag:
      if (phase_ == 0) {
        if (!ResolvePoint(command, &from_)) return false;
        to_ = command.to;
        Pointer(down, 0, from_);
        phase_ = 1;
        return false;
      }
      if (phase_ == 1) {
        ++counter_;
        // counter_ was raised first, so t runs from 1/kDragSteps to 1: the last move already
        // reaches the target, and the release follows a frame later.
        float t = static_cast<float>(counter_) / kDragSteps;
        Pointer(move, 0, from_ + (to_ - from_) * t);
        if (counter_ == kDragSteps) phase_ = 2;
        return false;
      }
      if (phase_ == 2) {
        Pointer(up, 0, to_);
        phase_ = 3;
        return false;
      }
      return true;
    case Kind::Type:
    case Kind::Key:
      // The event goes in on the first call and the command completes on the second, so a check
      // that follows sees a frame that had the input.
      if (phase_ == 0) {
        InputEvent event;
        event.type = command.kind == Kind::Type ? InputEventType::TextInput : InputEventType::Key;
        event.text = command.text;
        event.key = command.key;
        runtime_.InjectEvent(std::move(event));
      }
      return phase_++ == 1;
    case Kind::WaitFrames:
      // With 2 frames the counter reads 0, 1, then 2, so the command completes on its third call,
      // two frames after it began. With 0 it completes at once.
      return counter_++ >= command.frames;
    case Kind::WaitSeconds:
      phase_ = 1;
      // The small addition absorbs rounding in the clock difference: 0.4999999 s satisfies a wait
      // of 0.5 s.
      return Time::UnscaledTime() - startedAt_ + 1e-6 >= command.seconds;
    case Kind::Idle:
      if (phase_ == 0) {
        // Idle measures on the steady clock and not on the engine's time, so it keeps a start of
        // its own instead of startedAt_.
        idleSince_ = std::chrono::steady_clock::now();
        phase_ = 1;
      }
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - idleSince_).count() >= command.seconds;
    case Kind::Timeout:
      // Stays in force for the waits that follow, until another Timeout command replaces it.
      timeout_ = command.seconds;
      return true;
    case Kind::WaitForActive:
    case Kind::WaitForText:
    case Kind::WaitForScene: {
      phase_ = 1;
      std::string actual;
      bool met = command.kind == Kind::WaitForActive ? IsActive(command.target.path)
                 : command.kind == Kind::WaitForText ? TextIs(command.target.path, command.text, &actual)
                                                     : runtime_.ActiveSceneName() == command.text;
      // Tested before the time limit, so a condition that comes true on the very frame the time
      // runs out still passes.
      if (met) return true;
      if (Time::UnscaledTime() - startedAt_ >= timeout_) {
        std::string what =
            command.kind == Kind::WaitForActive
                ? command.target.path + (Find(command.target.path) ? " stayed inactive" : " never appeared")
            : command.kind == Kind::WaitForText ? "text stayed " + actual + ", expected " + Quoted(command.text)
                                                : "the scene stayed " + Quoted(runtime_.ActiveSceneName());
        Fail(command, "timed out after " + Seconds(timeout_) + ": " + what);
      }
      return false;
    }
    case Kind::WaitForPictures:
    case Kind::CheckPictures: {
      phase_ = 1;
      const int found = PicturesInGallery();
      // The count must match exactly: waiting for 3 with 4 in the folder does not pass, and runs
      // until the timeout unless one goes away.
      if (found == command.frames) return true;
      const std::string holds = "the pictures folder holds " + std::to_string(found) + ", expected " +
                                std::to_string(command.frames);
      if (command.kind == Kind::CheckPictures)
        Fail(command, holds);
      else if (Time::UnscaledTime() - startedAt_ >= timeout_)
        Fail(command, "timed out after " + Seconds(timeout_) + ": " + holds);
      return false;
    }
    case Kind::CheckText: {
      std::string actual;
      if (!TextIs(command.target.path, command.text, &actual))
        Fail(command, "expected " + Quoted(command.text) + ", found " + actual);
      return !finished_;
    }
    case Kind::CheckActive:
      if (!IsActive(command.target.path))
        Fail(command, command.target.path + (Find(command.target.path) ? " is inactive" : " does not exist"));
      return !finished_;
    case Kind::CheckInactive:
      if (IsActive(command.target.path)) Fail(command, command.target.path + " is active");
      return !finished_;
    case Kind::CheckScene:
      if (runtime_.ActiveSceneName() != command.text)
        Fail(command, "the active scene is " + Quoted(runtime_.ActiveSceneName()));
      return !finished_;
    case Kind::Print: {
      std::string actual;
      if (command.text == "scale") {
        const GameObject* object = Find(command.target.path);
        // This text stays when the object is missing: Print reports what it finds and never fails
        // the run.
        char scale[64] = "no such object";
        if (object != nullptr) {
          const Vector3 s = object->GetTransform().LocalScale();
          std::snprintf(scale, sizeof scale, "scale %.3f %.3f", static_cast<double>(s.x), static_cast<double>(s.y));
        }
        actual = scale;
      } else {
        TextIs(command.target.path, "", &actual);
      }
      std::printf("print %d: %s\n", command.line, actual.c_str());
      std::fflush(stdout);
      return true;
    }
    case Kind::CheckSprite:
    case Kind::CheckColor:
    case Kind::CheckChildren:
    case Kind::CheckOrder: {
      std::string problem;
      if (!ObjectCheckHolds(command, &problem)) Fail(command, problem);
      return !finished_;
    }
    // Any word other than "online" switches the network off.
    case Kind::Network:
      // The reachability override is read at every question, so this takes effect at once.
      ::setenv("FRILLORA_REACHABILITY", command.text == "online" ? "network" : "none", 1);
      return true;
    case Kind::CheckWithin: {
      GameObject* container = Find(command.target.path);
      if (container == nullptr) {
        Fail(command, "no object at " + command.target.path);
        // Fail does not leave this function, so the return is needed to keep the null container
        // from being used below.
        return false;
      }
      const std::vector<std::string> outside = GraphicsOutsideTheirCells(*container);
      if (!outside.empty())
        Fail(command, std::to_string(outside.size()) + " picture(s) outside their cells, first " + outside.front());
      return !finished_;
    }
    case Kind::CheckContrast:
      return CheckContrast(command);
    // The first file name travels in the command's path field, the second in its text.
    case Kind::CheckFiles: {
      std::string a, b;
      const std::string reason = FilesDiffer(command.target.path, command.text, &a, &b);
      if (!reason.empty()) Fail(command, reason);
      return !finished_;
    }
    case Kind::Screenshot: {
      // A screenshot may go to the screenshot folder, when one was given, or to the data folder;
      // ScreenshotFile decides whether the requested name fits.
      std::vector<std::filesystem::path> allowed;
      std::error_code ignored;
      if (!screenshotFolder_.empty()) allowed.push_back(std::filesystem::absolute(screenshotFolder_, ignored));
      allowed.push_back(std::filesystem::absolute(DataPaths::PersistentDataPath(), ignored));
      std::string refused;
      std::optional<std::filesystem::path> file = ScreenshotFile(command.text, allowed, &refused);
      if (!file) {
        Fail(command, "refusing to write " + command.text + ": " + refused);
        return false;
      }
      RenderBackend* renderer = runtime_.Backends().renderer;
      PixelImage pixels = renderer != nullptr ? renderer->ReadPixels() : PixelImage{};
      if (pixels.Empty()) {
        Fail(command, "no drawn frame could be read back");
        return false;
      }
      PngText text{"Frillora", script_.name + ":" + std::to_string(command.line)};
      // The pixels are already read, so the script goes on while the file is encoded. Whether it
      // was written is learnt only in Finish, which names the command by the line kept here.
      shots_.push_back({command.line, file->string(), ScreenCapture::SavePngAsync(std::move(pixels), *file, text)});
      return true;
    }
    case Kind::Stopwatch: {
      const auto now = std::chrono::steady_clock::now();
      const double ms = std::chrono::duration<double, std::milli>(now - lap_).count();
      lap_ = now;
      std::printf("stopwatch %s: %.1f ms\n", command.text.c_str(), ms);
      std::fflush(stdout);
      return true;
    }
    case Kind::Quit:
      Finish();
      return false;
  }
  return true;
}

// Measures label contrast from two frames, one with the labels and one without. Phase 0 reads the
// first and hides the labels, phase 1 reads the second, restores them and measures, and phase 2
// only lets a frame with the labels back be drawn.
bool AutomationDriver::CheckContrast(const ScriptCommand& command) {
  RenderBackend* renderer = runtime_.Backends().renderer;
  if (phase_ == 0) {
    // This frame as drawn; the next one is drawn with every label hidden.
    drawn_ = renderer != nullptr ? renderer->ReadPixels() : PixelImage{};
    if (drawn_.Empty()) {
      Fail(command, "no drawn frame could be read back");
      return false;
    }
    hiddenLabels_.clear();
    // Made transparent rather than disabled, so no layout around them moves.
    for (Text* label : VisibleLabels(runtime_)) {
      // The colour is saved before its alpha is cleared, so phase 1 can restore labels that were
      // partly transparent as they were.
      hiddenLabels_.push_back({label, label->GetColor()});
      Color clear = label->GetColor();
      clear.a = 0;
      label->SetColor(clear);
    }
    phase_ = 1;
    return false;
  }
  if (phase_ == 2) return true;  // the labels were drawn again: what follows sees them
  // The renderer needs no null test here: without one, phase 0 found no pixels and failed the run.
  const PixelImage bare = renderer->ReadPixels();
  std::vector<Text*> labels;
  // A label destroyed since the last frame comes back null and is left out of the measurement.
  for (const auto& [ref, colour] : hiddenLabels_)
    if (Text* label = ref.Get()) {
      label->SetColor(colour);
      labels.push_back(label);
    }
  hiddenLabels_.clear();
  const std::vector<LabelContrast> results = MeasureLabels(labels, runtime_.Mapping(), drawn_, bare);
  drawn_ = {};
  int under = 0;
  std::string worst;
  double worstRatio = 1e9;
  for (const LabelContrast& r : results) {
    std::printf("contrast %5.2f (goal %.1f) %s \"%s\"\n", r.ratio, r.goal, r.path.c_str(), r.text.c_str());
    if (r.Meets()) continue;
    ++under;
    // The worst label is the one furthest below its own goal, not the one with the lowest ratio:
    // 3.6 of 4.5 (0.8) is worse than 2.7 of 3.0 (0.9).
    if (r.ratio / r.goal < worstRatio) {
      worstRatio = r.ratio / r.goal;
      char text[64];
      std::snprintf(text, sizeof text, "%.2f:1 under %.1f:1", r.ratio, r.goal);
      worst = r.path + " " + Quoted(r.text) + " at " + text;
    }
  }
  std::fflush(stdout);
  if (results.empty()) Fail(command, "no label on screen to measure");
  if (under > 0) Fail(command, std::to_string(under) + " label(s) under their contrast goal, worst " + worst);
  phase_ = 2;
  return false;
}

// Only the first failure is kept. It is stored before Finish runs, because Finish picks the exit
// code by whether failure_ is empty.
void AutomationDriver::Fail(const ScriptCommand& command, const std::string& reason) {
  if (finished_) return;
  failure_ = script_.name + ":" + std::to_string(command.line) + ": " + command.source + ": " + reason;
  Finish();
}

void AutomationDriver::Finish() {
  if (finished_) return;
  // Set first, so that AfterFrame stops and a later Fail or Finish returns at once.
  finished_ = true;
  // Screenshots are written by workers: the run passes only when they all landed.
  WorkerPool::DrainShared();
  for (PendingShot& shot : shots_) {
    // get() comes first in the test so that each screenshot is waited for, even after a failure;
    // an earlier failure is then kept over one from a screenshot.
    if (shot.saved.get() || !failure_.empty()) continue;
    failure_ = script_.name + ":" + std::to_string(shot.line) + ": could not write the screenshot " + shot.file;
  }
  // get() has used up the futures, so the list is emptied and the destructor finds nothing to wait
  // for.
  shots_.clear();
  if (failure_.empty()) {
    std::fprintf(stderr, "%s: passed (%zu commands, %lld frames)\n", script_.name.c_str(), script_.commands.size(),
                 static_cast<long long>(Time::FrameCount()));
    Application::Quit(0);
  } else {
    std::fprintf(stderr, "%s\n", failure_.c_str());
    Application::Quit(1);
  }
}

}  // namespace engine
