#pragma once
// AutomationDriver: plays an AutomationScript against the running game, one step after
// each frame, through the same input path as a player (injected pointer, key and text
// events). When the script ends, passes or fails, it asks the application to quit with
// status 0 or 1 and prints what happened; a failure names the script line.
// Screenshots are written only where engine/testing/ScreenshotPlace allows: the folder the
// driver is given (the command line's --screenshot-dir) and the data folder; relative
// names land in the first of them.
//
//   AutomationDriver driver(runtime, *script, screenshotFolder);
//   int status = runtime.Run([&] { driver.AfterFrame(); });

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "engine/backend/RenderBackend.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/testing/AutomationScript.h"

namespace engine {

class GameObject;
class Runtime;
class Text;

class AutomationDriver {
 public:
  // `screenshotFolder`: where relative screenshot names land; empty: the data folder.
  AutomationDriver(Runtime& runtime, AutomationScript script, std::filesystem::path screenshotFolder = {});
  ~AutomationDriver();
  AutomationDriver(const AutomationDriver&) = delete;
  AutomationDriver& operator=(const AutomationDriver&) = delete;

  // AfterFrame: runs commands until one has to wait for later frames.
  void AfterFrame();

  bool IsFinished() const { return finished_; }
  bool Passed() const { return finished_ && failure_.empty(); }
  // Failure: "file:line: command: what went wrong"; empty while running or on success.
  const std::string& Failure() const { return failure_; }

  static constexpr double kDefaultTimeoutSeconds = 10.0;
  static constexpr int kDragSteps = 10;
  static constexpr float kTwoFingerSpread = 80.0f;  // canvas units between the fingers

 private:
  bool Step(const ScriptCommand& command);  // true when the command is done
  bool ResolvePoint(const ScriptCommand& command, Vector2* canvasPoint);
  GameObject* Find(const std::string& path) const;
  bool IsActive(const std::string& path) const;
  bool TextIs(const std::string& path, const std::string& expected, std::string* actual) const;
  // ObjectCheckHolds: check sprite, color, children and order; *problem says what was found.
  bool ObjectCheckHolds(const ScriptCommand& command, std::string* problem) const;
  void Pointer(int type, int id, Vector2 canvasPoint);
  bool CheckContrast(const ScriptCommand& command);
  void Fail(const ScriptCommand& command, const std::string& reason);
  void Finish();

  Runtime& runtime_;
  AutomationScript script_;
  std::filesystem::path screenshotFolder_;
  std::size_t next_ = 0;
  int phase_ = 0;        // progress inside the current command
  int counter_ = 0;      // frames waited, drag steps taken
  double startedAt_ = 0; // unscaled time the current command began
  std::chrono::steady_clock::time_point lap_ = std::chrono::steady_clock::now();  // stopwatch
  std::chrono::steady_clock::time_point idleSince_;
  Vector2 from_, to_;
  double timeout_ = kDefaultTimeoutSeconds;
  struct PendingShot {
    int line;
    std::string file;
    std::future<bool> saved;
  };
  std::vector<PendingShot> shots_;
  PixelImage drawn_;                   // check contrast: the frame with its labels
  std::vector<std::pair<Ref<Text>, Color>> hiddenLabels_;  // check contrast: hidden for one frame
  bool finished_ = false;
  std::string failure_;
};

}  // namespace engine
