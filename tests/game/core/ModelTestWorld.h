#pragma once
// ModelTestWorld: a fresh data folder and assets folder with small catalogues, in-memory
// atlases and recorders for the ads, review and term hooks. Every model test starts here.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/model/MainGameModel.h"

namespace game::testing {

class ModelTestWorld {
 public:
  ModelTestWorld();
  ~ModelTestWorld();
  ModelTestWorld(const ModelTestWorld&) = delete;
  ModelTestWorld& operator=(const ModelTestWorld&) = delete;

  std::filesystem::path DataFolder() const { return root_ / "data"; }
  std::filesystem::path StreamingFolder() const { return root_ / "assets" / "StreamingAssets"; }

  void WriteCatalogue(const std::string& name, const std::string& text);
  void RemoveCatalogue(const std::string& name);
  void WritePlayerFile(const std::string& name, const std::string& text);
  std::string ReadPlayerFile(const std::string& name) const;
  bool HasPlayerFile(const std::string& name) const;
  std::vector<std::string> PlayerFiles() const;  // sorted names in the data folder
  // SideCopiesOf: the contents of the side copies kept of a damaged file, oldest first.
  std::vector<std::string> SideCopiesOf(const std::string& name) const;

  // SetAtlas: the sprites (null textures) that loading `resourcePath` yields; an empty
  // list of names with `present` false makes the atlas missing.
  void SetAtlas(const std::string& resourcePath, const std::vector<std::string>& names, bool present = true);

  // Start: a new game model, set up. Restart: the same after the preference store has
  // been dropped from memory, as on a new run of the game.
  std::unique_ptr<MainGameModel> Start();
  std::unique_ptr<MainGameModel> Restart();

  std::vector<std::string> atlasLoads;
  int interstitials = 0;
  int reviewPrompts = 0;
  std::vector<std::string> errors;  // error and warning lines of the log

 private:
  std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<engine::SpriteAtlas>> atlases_;
  std::string oldLcAll_;
  bool hadLcAll_ = false;
};

// ValueOf: the outfit's value under key, or "<absent>".
std::string ValueOf(const Outfit& outfit, const std::string& key);

// Names of sprites, for comparisons.
std::vector<std::string> Names(const SpriteList& sprites);

// The default content's file names, in the order the set-up reads them.
extern const std::vector<std::string> kCatalogueFiles;

class ModelTest : public ::testing::Test {
 protected:
  ModelTestWorld world;
};

}  // namespace game::testing
