#pragma once
// A small game world (catalogues and in-memory atlases of ModelTestWorld) with a runtime
// on the null backend and one canvas, for tests of the dress-up screen's components.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/null/NullBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/core/ModelTestWorld.h"
#include "game/dressup/RunOutfits.h"
#include "game/model/MainGameModel.h"

namespace game::testing {

// Female sprites of the dress-up tests: the world's own plus hair, tail hair and more eyes.
inline const std::vector<std::string> kDressupFemaleSprites = {
    "to_01", "in_00", "in_01", "bo_00", "bo_01", "sk_00", "sk_01", "sk_02", "dr_01", "dr_02", "dr_03",
    "ey_00", "ey_01", "ey_02", "ha_01", "ha_02", "ha_03", "bh_01", "th_01", "wi_01"};

class DressupScreenTest : public ::testing::Test {
 protected:
  DressupScreenTest() : runtime(backend.Backends()) {
    RunOutfits::Clear();  // every test is a new start
    runtime.SetFixedTimeStep(1.0 / 60.0);
    world.SetAtlas("Dressup/FemaleDressupAtlas", kDressupFemaleSprites);
    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  MainGameModel& Model() { return MainGameModel::Instance(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.RunFrame();
  }

  ModelTestWorld world;
  engine::NullBackend backend;
  engine::Runtime runtime;
  engine::GameObject* canvas = nullptr;
};

}  // namespace game::testing
