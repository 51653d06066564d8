/*
 * Registers builders under string paths, instantiates them and checks the resulting object tree,
 * the hook journal and the captured error log. The fixture's builders nest one template in
 * another, and one throws halfway, so the tests can see when components wake and what is left
 * after a failure. Failures come back as a null pointer plus one logged error rather than as an
 * exception. The last test stands apart from the fixture and watches the log for warnings when one
 * path is registered repeatedly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Templates;
using ::testing::ElementsAre;

// Looks for a sibling made after it: only works when Awake waits for the whole tree.
class FindsLabel : public engine::Component {
 public:
  // Stays null if Awake runs before the builder has created the child.
  GameObject* label = nullptr;

 protected:
  void Awake() override { label = GetGameObject().FindChild("Label"); }
};

class TemplatesTest : public CoreTest {
 protected:
  TemplatesTest() {
    // GoogleTest builds a new fixture for each test, so these paths are registered again every
    // time, two of them with a lambda holding the new fixture's address.
    Templates::Register("Test/Button", [](GameObject* parent) {
      GameObject* root = GameObject::Create("Button", parent);
      root->AddComponent<FindsLabel>();
      GameObject::Create("Label", root);
      return root;
    });
    Templates::Register("Test/Panel", [this](GameObject* parent) {
      GameObject* root = GameObject::Create("Panel", parent);
      AddRecorder(root, "panel");
      Templates::Instantiate("Test/Button", root);
      // Marks the moment the builder ends, so the journal shows whether a hook ran before or after
      // it.
      journal.push_back("panel built");
      return root;
    });
    Templates::Register("Test/Broken", [this](GameObject* parent) -> GameObject* {
      GameObject* root = GameObject::Create("Broken", parent);
      AddRecorder(root, "broken");
      Templates::Instantiate("Test/Button", root);
      // Thrown after a recorder and a nested button exist, so there is a half-built tree to clear
      // away.
      throw std::runtime_error("missing sprite");
    });
  }
};

TEST_F(TemplatesTest, TreeWakesUpOnlyWhenWhollyBuilt) {
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* panel = Templates::Instantiate("Test/Panel", canvas);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetParent(), canvas);
  // No frame has run, so Start and Update are absent.
  EXPECT_THAT(journal, ElementsAre("panel built", "panel.Awake", "panel.OnEnable"));
  auto* finder = runtime.FindObject("Canvas/Panel/Button")->GetComponent<FindsLabel>();
  ASSERT_NE(finder, nullptr);
  EXPECT_EQ(finder->label, runtime.FindObject("Canvas/Panel/Button/Label"));
}

TEST_F(TemplatesTest, FailedTemplateLeavesNothingBehind) {
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject::Create("Existing", canvas);
  EXPECT_EQ(Templates::Instantiate("Test/Broken", canvas), nullptr);
  EXPECT_EQ(canvas->ChildCount(), 1);
  // The recorder was added but never woken, so not even OnDisable or OnDestroy may be noted for
  // it.
  EXPECT_TRUE(journal.empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Test/Broken"), std::string::npos);
  EXPECT_NE(errors[0].find("missing sprite"), std::string::npos);
  Frames(1);  // nothing half-built updates or dangles
  EXPECT_TRUE(journal.empty());
}

TEST_F(TemplatesTest, FailedRootTemplateLeavesTheSceneAsItWas) {
  GameObject::Create("Existing");
  std::size_t roots = runtime.ActiveScene().Roots().size();
  EXPECT_EQ(Templates::Instantiate("Test/Broken"), nullptr);
  EXPECT_EQ(runtime.ActiveScene().Roots().size(), roots);
}

TEST_F(TemplatesTest, UnknownPathIsLogged) {
  EXPECT_FALSE(Templates::Has("Test/Nothing"));
  EXPECT_EQ(Templates::Instantiate("Test/Nothing"), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Test/Nothing"), std::string::npos);
}

GameObject* BuildBox(GameObject* parent) { return GameObject::Create("Box", parent); }
GameObject* BuildCrate(GameObject* parent) { return GameObject::Create("Crate", parent); }

// Every registration under one path, in turn, and whether it is told as a second builder.
TEST(TemplatesRegisterTest, ASecondBuilderUnderOnePathIsLoggedAndTheSameOneAgainIsNot) {
  std::vector<std::string> warnings;
  // The sink holds a reference to the local vector, so it must be reset before the test returns.
  engine::SetLogSink([&warnings](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  auto lambda = [](GameObject* parent) { return GameObject::Create("Lambda", parent); };
  struct Step {
    const char* what;
    Templates::Factory factory;
    bool told;
  };
  // Each step is judged against the registration just before it, not against all earlier ones:
  // BuildBox is told in the last step although it came first, because the lambda held the path by
  // then. A copy of the lambda has the same type and counts as the same builder.
  const std::vector<Step> steps = {
      {"first", BuildBox, false},
      {"the same function again", BuildBox, false},
      {"another function", BuildCrate, true},
      {"a lambda after a function", lambda, true},
      {"the same lambda again", lambda, false},
      {"a copy of the lambda", decltype(lambda)(lambda), false},
      {"a function after a lambda", BuildBox, true},
  };
  for (const Step& step : steps) {
    warnings.clear();
    Templates::Register("Test/Twice", step.factory);
    EXPECT_EQ(warnings.size(), step.told ? 1u : 0u) << step.what;
    if (step.told && !warnings.empty()) {
      EXPECT_NE(warnings.front().find("Test/Twice"), std::string::npos) << warnings.front();
    }
  }
  engine::SetLogSink({});
}

}  // namespace
}  // namespace enginetest
