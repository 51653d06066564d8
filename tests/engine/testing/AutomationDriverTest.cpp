/*
 * Plays short automation scripts against a runtime on the null backend and checks what the driver
 * did and how it reported it. The fixture builds a small scene, and Play parses a script, then
 * alternates runtime frames with the driver's own step until the script is finished. Results are
 * read from the failure message Play returns, the input events a runtime system records,
 * application state, standard output and files on disk. The runtime lives for a whole test, so
 * scene, clock and recorded events carry over from one Play to the next, while the quit request is
 * cleared each time.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <fstream>
#include <vector>

#include "engine/backend/null/NullBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/DataPaths.h"
#include "engine/platform/Application.h"
#include "engine/testing/AutomationDriver.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::InputEvent;
using engine::InputEventType;

// Sees every event the way the UI's event system does.
struct EventLog : engine::RuntimeSystem {
  // The frame number is taken when the event arrives, which lets a test tell events of one frame
  // from those of successive frames.
  struct Seen {
    InputEventType type;
    int pointer;
    engine::Vector2 canvas;
    std::string text;
    std::int64_t frame;
  };
  std::vector<Seen> seen;
  void HandleEvent(const InputEvent& event, engine::Vector2 canvas) override {
    seen.push_back({event.type, event.pointerId, canvas, event.text, engine::Time::FrameCount()});
  }
};

// gtest builds a new fixture for each test, so the scene is fresh and the event log empty. The
// quit request and the log sink belong to the whole process, which is why the constructor sets
// them up and the destructor resets them.
class AutomationDriverTest : public ::testing::Test {
 protected:
  AutomationDriverTest() : runtime(backend.Backends()) {
    engine::Application::ResetQuitRequest();
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    // A fixed step makes 60 frames one game second however fast the machine is, so a timeout of
    // 0.5s is about 30 frames.
    runtime.SetFixedTimeStep(1.0 / 60.0);
    events = &runtime.GetSystem<EventLog>();
    runtime.RegisterScene("Screen", [] {
      GameObject* canvas = GameObject::Create("Canvas");
      GameObject* button = GameObject::Create("Button", canvas);
      button->GetTransform().SetSizeDelta({200, 100});
      // The offset counts from the canvas centre at 540, 960: 540 + 100 = 640 and 960 - 400 = 560.
      button->GetTransform().SetAnchoredPosition({100, -400});  // centre at 640, 560
      GameObject* label = GameObject::Create("Label", button);
      label->AddComponent<engine::Text>()->SetText("Play");
      GameObject::Create("Hidden", canvas)->SetActive(false);
    });
    runtime.LoadSceneNow("Screen");
  }
  ~AutomationDriverTest() override {
    engine::Application::ResetQuitRequest();
    engine::SetLogSink({});
  }

  // Play: runs the script to its end (at most 2000 frames) as one run of the game, its
  // screenshots going to `screenshots`; returns the failure message.
  std::string Play(const std::string& text, const std::filesystem::path& screenshots = {}) {
    // An earlier Play in the same test leaves its quit request behind, and the check below must
    // see the one made by this run.
    engine::Application::ResetQuitRequest();
    std::string error;
    auto script = engine::ParseAutomationScript(text, "s.txt", &error);
    EXPECT_TRUE(script) << error;
    if (!script) return error;
    engine::AutomationDriver driver(runtime, std::move(*script), screenshots);
    // At 1/60 s a frame the limit is about 33 game seconds; a script that does not end by then
    // fails the check after the loop instead of hanging the test.
    for (int frame = 0; frame < 2000 && !driver.IsFinished(); ++frame) {
      runtime.RunFrame();
      driver.AfterFrame();
    }
    EXPECT_TRUE(driver.IsFinished());
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(engine::Application::ExitCode(), driver.Passed() ? 0 : 1);
    return driver.Failure();
  }

  // Order matters: the runtime is built from the backend, so the backend has to be declared first,
  // and it is then destroyed after the runtime.
  engine::NullBackend backend;
  engine::Runtime runtime;
  EventLog* events = nullptr;
};

// Button has no text of its own; the check on it finds the text of its child Label. The inactive
// check holds both for a hidden object and for one that does not exist.
TEST_F(AutomationDriverTest, ChecksThatHoldPass) {
  EXPECT_EQ(Play("check text /Canvas/Button Play\n"
                 "check text /Canvas/Button/Label \"Play\"\n"
                 "check active /Canvas/Button\n"
                 "check inactive /Canvas/Hidden\n"
                 "check inactive /Canvas/Nothing\n"
                 "check scene Screen\n"
                 "waitfor scene Screen\n"),
            "");
}

// A list of three cards (the middle one hidden), a coloured label and an icon.
void AddLookOfAList(engine::Runtime& runtime) {
  GameObject* canvas = runtime.FindObject("Canvas");
  GameObject* list = GameObject::Create("List", canvas);
  // Creation order is the order of the children. With dr_02 hidden, the checks see two children,
  // dr_03 then dr_01.
  for (const char* name : {"dr_03", "dr_02", "dr_01"}) GameObject::Create(name, list);
  list->GetTransform().Find("dr_02")->GetGameObject().SetActive(false);
  auto* icon = GameObject::Create("Icon", canvas)->AddComponent<engine::Image>();
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "icon_bg";
  icon->SetSprite(sprite);
  GameObject::Create("Blank", canvas)->AddComponent<engine::Image>();
  runtime.FindObject("Canvas/Button/Label")->GetComponent<engine::Text>()->SetColor(
      engine::Color::FromRgba8(0xC5, 0x7B, 0xC4));
}

// Six colour digits stand for an opaque colour, so #C57BC4 matches the label; the icon was given
// no colour and counts as white.
TEST_F(AutomationDriverTest, ChecksOfLookAndChildrenThatHoldPass) {
  AddLookOfAList(runtime);
  EXPECT_EQ(Play("check sprite /Canvas/Icon icon_bg\n"
                 "check sprite /Canvas/Blank \"\"\n"
                 "check color /Canvas/Button/Label #C57BC4\n"
                 "check color /Canvas/Icon #FFFFFFFF\n"
                 "check children /Canvas/List 2\n"
                 "check order /Canvas/List dr_03 dr_01\n"),
            "");
}

// The wanted label colour differs from the real one by just 3 in blue (C7 against C4), and that
// has to fail too.
TEST_F(AutomationDriverTest, ChecksOfLookAndChildrenThatFailSayWhatWasFound) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"check sprite /Canvas/Icon icon_obj", "shows \"icon_bg\""},
      {"check sprite /Canvas/Button x", "has no image"},
      {"check color /Canvas/Button/Label #C57BC7", "colour is #C57BC4FF"},
      {"check color /Canvas/Button #000000", "no image or text"},
      {"check children /Canvas/List 3", "has 2 active children"},
      {"check order /Canvas/List dr_01 dr_03", "are dr_03 dr_01"},
      {"check order /Canvas/Nothing a", "does not exist"},
  };
  AddLookOfAList(runtime);
  for (const auto& [line, message] : cases) {
    engine::Application::ResetQuitRequest();
    const std::string failure = Play(std::string("wait 1\n") + line + "\n");
    EXPECT_EQ(failure.rfind("s.txt:2: ", 0), 0u) << failure;
    EXPECT_NE(failure.find(message), std::string::npos) << failure;
  }
}

// Reachability is read after Play has returned, so the setting has to outlast the driver that made
// it. The environment variable is cleared at the end to keep it from reaching later tests in this
// process.
TEST_F(AutomationDriverTest, NetworkSetsWhatTheGameSeesAtOnce) {
  EXPECT_EQ(Play("network offline\n"), "");
  EXPECT_EQ(engine::Application::InternetReachability(), engine::NetworkReachability::NotReachable);
  engine::Application::ResetQuitRequest();
  EXPECT_EQ(Play("network online\n"), "");
  EXPECT_EQ(engine::Application::InternetReachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ::unsetenv("FRILLORA_REACHABILITY");
}

struct FailingCase {
  const char* script;
  const char* message;
};

class AutomationDriverFailures : public AutomationDriverTest, public ::testing::WithParamInterface<FailingCase> {};

TEST_P(AutomationDriverFailures, FailureNamesTheLine) {
  std::string failure = Play(std::string("timeout 0.5s\n") + GetParam().script + "\nquit\n");
  EXPECT_EQ(failure.rfind("s.txt:2: ", 0), 0u) << failure;
  EXPECT_NE(failure.find(GetParam().message), std::string::npos) << failure;
}

// Hidden and Nothing both appear because an inactive object and a missing one must give different
// messages.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutomationDriverFailures,
    ::testing::Values(FailingCase{"check text /Canvas/Button Stop", "found \"Play\""},
                      FailingCase{"check text /Canvas/Hidden x", "has no text"},
                      FailingCase{"check active /Canvas/Hidden", "inactive"},
                      FailingCase{"check active /Canvas/Nothing", "does not exist"},
                      FailingCase{"check inactive /Canvas/Button", "is active"},
                      FailingCase{"check scene Title", "\"Screen\""},
                      FailingCase{"tap /Canvas/Hidden", "not active"},
                      FailingCase{"tap /Canvas/Nothing", "no object"},
                      FailingCase{"waitfor active /Canvas/Hidden", "timed out after 0.5 s"},
                      FailingCase{"waitfor scene Title", "the scene stayed \"Screen\""}));

// Indexes count from 0, and negative ones back from the end: of three rows, [-1] is the third. [3]
// and [-4] are out of range and name no object, so the inactive check holds for them.
TEST_F(AutomationDriverTest, IndexedNamesPickAmongChildrenOfOneNameAndPrintShowsTheText) {
  GameObject* canvas = runtime.FindObject("Canvas");
  for (const char* text : {"+10", "+20", "+30"}) {
    GameObject* row = GameObject::Create("Row", canvas);
    GameObject::Create("Label", row)->AddComponent<engine::Text>()->SetText(text);
  }
  EXPECT_EQ(Play("check text /Canvas/Row[0] +10\ncheck text /Canvas/Row[1]/Label +20\n"
                 "check text /Canvas/Row[-1] +30\ncheck inactive /Canvas/Row[3]\ncheck inactive /Canvas/Row[-4]\n"),
            "");
  EXPECT_NE(Play("check active /Canvas/Row[x]\n"), "") << "not a number: no object";
  testing::internal::CaptureStdout();
  // Printing a missing object does not fail the run; the number in the output counts the prints of
  // one run from 1.
  EXPECT_EQ(Play("print text /Canvas/Row[-1]\nprint text /Canvas/Nothing\n"), "");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("print 1: \"+30\"\n"), std::string::npos) << out;
  EXPECT_NE(out.find("print 2: no such object\n"), std::string::npos) << out;
}

// A runner that pinches reads the object's own scale back (the web build's browser tests).
TEST_F(AutomationDriverTest, PrintScaleShowsTheObjectsOwnScale) {
  GameObject* canvas = runtime.FindObject("Canvas");
  GameObject* object = GameObject::Create("Placed", canvas);
  // Both values are exact in binary, so the three printed decimals involve no rounding. The z
  // scale is not printed.
  object->GetTransform().SetLocalScale({1.25f, 0.5f, 1});
  testing::internal::CaptureStdout();
  EXPECT_EQ(Play("print scale /Canvas/Placed\nprint scale /Canvas/Nothing\n"), "");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("print 1: scale 1.250 0.500\n"), std::string::npos) << out;
  EXPECT_NE(out.find("print 2: no such object\n"), std::string::npos) << out;
  std::string error;
  EXPECT_FALSE(engine::ParseAutomationScript("print size /Canvas/Placed\n", "s.txt", &error));
  EXPECT_NE(error.find("s.txt:1: expects 'text PATH' or 'scale PATH'"), std::string::npos) << error;
}

TEST_F(AutomationDriverTest, TimeoutCountsGameSecondsOfTheFixedClock) {
  std::string failure = Play("timeout 0.5s\nwaitfor text /Canvas/Button Stop\n");
  EXPECT_NE(failure.find("s.txt:2: "), std::string::npos);
  // The tolerance of 0.05 s is three frames of 1/60 s.
  EXPECT_NEAR(engine::Time::UnscaledTime(), 0.5, 0.05);
}

TEST_F(AutomationDriverTest, TapPressesAndReleasesOnTheObjectCentre) {
  ASSERT_EQ(Play("tap /Canvas/Button\ntap 10 20\n"), "");
  // Two taps make four events: 0 and 1 are the press and release on the button, 2 and 3 those at
  // 10, 20.
  ASSERT_EQ(events->seen.size(), 4u);
  EXPECT_EQ(events->seen[0].type, InputEventType::PointerDown);
  EXPECT_EQ(events->seen[1].type, InputEventType::PointerUp);
  EXPECT_EQ(events->seen[1].frame, events->seen[0].frame + 1);
  EXPECT_NEAR(events->seen[0].canvas.x, 640, 0.01);
  EXPECT_NEAR(events->seen[0].canvas.y, 560, 0.01);
  EXPECT_NEAR(events->seen[2].canvas.x, 10, 0.01);
  EXPECT_NEAR(events->seen[3].canvas.y, 20, 0.01);
}

TEST_F(AutomationDriverTest, DragMovesInStepsAndTap2UsesTwoFingers) {
  ASSERT_EQ(Play("drag 100 100 to 100 600\ntap2 540 960\ntype ねこ\n"), "");
  const auto& seen = events->seen;
  // In order: the press, the drag's moves, its release, four events for two fingers going down and
  // up, and one text event for the whole typed string.
  ASSERT_EQ(seen.size(), 1u + engine::AutomationDriver::kDragSteps + 1u + 4u + 1u);
  EXPECT_EQ(seen.front().type, InputEventType::PointerDown);
  for (int i = 1; i <= engine::AutomationDriver::kDragSteps; ++i) {
    EXPECT_EQ(seen[i].type, InputEventType::PointerMove);
    EXPECT_GT(seen[i].canvas.y, seen[i - 1].canvas.y);
  }
  const auto& release = seen[engine::AutomationDriver::kDragSteps + 1];
  EXPECT_EQ(release.type, InputEventType::PointerUp);
  EXPECT_NEAR(release.canvas.y, 600, 0.01);
  const auto* fingers = &seen[engine::AutomationDriver::kDragSteps + 2];
  EXPECT_EQ(fingers[0].pointer, 1);
  EXPECT_EQ(fingers[1].pointer, 2);
  EXPECT_EQ(fingers[0].frame, fingers[1].frame);
  EXPECT_NEAR(fingers[1].canvas.x - fingers[0].canvas.x, engine::AutomationDriver::kTwoFingerSpread, 0.01);
  EXPECT_EQ(seen.back().type, InputEventType::TextInput);
  EXPECT_EQ(seen.back().text, "ねこ");
}

TEST_F(AutomationDriverTest, ScreenshotIsWrittenBeforeTheRunEnds) {
  auto dir = std::filesystem::temp_directory_path() / ("frillora-shot-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::string file = (dir / "deep" / "shot.png").string();
  EXPECT_EQ(Play("screenshot " + file + "\n", dir), "");
  EXPECT_GT(std::filesystem::file_size(file), 0u);
  std::filesystem::remove_all(dir);
}

// A screenshot is written only in the screenshot folder or the data folder: relative names
// land in the first; "..", absolute paths elsewhere and links on the way are refused and
// write nothing.
TEST_F(AutomationDriverTest, ScreenshotsStayInTheirFoldersAndFollowNoLink) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("frillora-shots-" + std::to_string(::getpid()));
  fs::remove_all(root);
  const fs::path shots = root / "shots";
  const fs::path data = root / "data";
  const fs::path outside = root / "outside";
  fs::create_directories(shots);
  fs::create_directories(outside);
  std::ofstream(outside / "precious.png") << "keep";
  // Two kinds of link: one to a folder on the way, one in place of the file itself. Following
  // either would write into the outside folder.
  fs::create_symlink(outside, shots / "away");
  fs::create_symlink(outside / "precious.png", shots / "over.png");
  const fs::path previousData = engine::DataPaths::PersistentDataPath();
  engine::DataPaths::SetPersistentDataPath(data);
  struct Case {
    std::string name;
    fs::path writes;  // empty: refused
  };
  const Case cases[] = {
      {"title.png", shots / "title.png"},
      {"./menus/popup.png", shots / "menus" / "popup.png"},
      {(data / "in-data.png").string(), data / "in-data.png"},
      {(shots / "named" / "in-shots.png").string(), shots / "named" / "in-shots.png"},
      {"../escape.png", {}},
      {"menus/../../escape.png", {}},
      {(shots / ".." / "escape.png").string(), {}},
      {(outside / "absolute.png").string(), {}},
      {"/tmp/frillora-anywhere.png", {}},
      {"away/through-a-link.png", {}},
      {"over.png", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string failure = Play("screenshot " + c.name + "\n", shots);
    if (c.writes.empty()) {
      EXPECT_EQ(failure.rfind("s.txt:1: screenshot " + c.name + ": refusing to write", 0), 0u) << failure;
    } else {
      EXPECT_EQ(failure, "");
      EXPECT_GT(fs::file_size(c.writes), 0u);
    }
  }
  // The three names with .. would all end up at this one path, for example
  // shots/menus/../../escape.png.
  EXPECT_FALSE(fs::exists(root / "escape.png"));
  EXPECT_FALSE(fs::exists("/tmp/frillora-anywhere.png"));
  // The folder must still list just the file it began with, which covers the absolute path and the
  // folder link. The size of 4 bytes, for "keep", covers the link to the file.
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(outside), fs::directory_iterator()),
            std::vector<fs::path>{outside / "precious.png"});
  EXPECT_EQ(fs::file_size(outside / "precious.png"), 4u);
  // Without a screenshot folder, relative names land in the data folder.
  EXPECT_EQ(Play("screenshot plain.png\n"), "");
  EXPECT_TRUE(fs::exists(data / "plain.png"));
  engine::DataPaths::SetPersistentDataPath(previousData);
  fs::remove_all(root);
}

TEST_F(AutomationDriverTest, PicturesCountsOnlyFinishedPicturesOfTheGallery) {
  auto dir = std::filesystem::temp_directory_path() / ("frillora-gallery-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  ::setenv("FRILLORA_PICTURES_DIR", dir.c_str(), 1);
  EXPECT_EQ(Play("check pictures 0\n"), "");  // no folder yet
  std::filesystem::create_directories(dir);
  // Of the four entries made here one counts: the second name ends in .tmp-1-0, the third is not a
  // PNG, and folder.png is a folder.
  for (const char* name : {"Frillora_1.png", "Frillora_2.png.tmp-1-0", "notes.txt"}) std::ofstream(dir / name) << "x";
  std::filesystem::create_directories(dir / "folder.png");
  EXPECT_EQ(Play("check pictures 1\nwaitfor pictures 1\n"), "");
  std::string failure = Play("timeout 0.5s\ncheck pictures 2\n");
  EXPECT_NE(failure.find("s.txt:2: check pictures 2: the pictures folder holds 1, expected 2"), std::string::npos) << failure;
  failure = Play("timeout 0.5s\nwaitfor pictures 3\n");
  EXPECT_NE(failure.find("timed out after 0.5 s: the pictures folder holds 1, expected 3"), std::string::npos) << failure;
  ::unsetenv("FRILLORA_PICTURES_DIR");
  std::filesystem::remove_all(dir);
}

}  // namespace
