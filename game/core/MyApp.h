#pragma once
// MyApp / AllApps: the maker's other apps, as listed in "moreApp.json".

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace game {

struct MyApp {
  std::string AndroidUrl;  // entries without one are not shown
  std::string IosUrl;
  std::string MacUrl;
  std::string Name;
  std::string IconName;  // a sprite of the interface atlas
  std::string Description;
  int Id = 0;
  static constexpr auto kJsonFields = std::make_tuple(
      engine::JsonField("AndroidUrl", &MyApp::AndroidUrl), engine::JsonField("IosUrl", &MyApp::IosUrl),
      engine::JsonField("MacUrl", &MyApp::MacUrl), engine::JsonField("Name", &MyApp::Name),
      engine::JsonField("IconName", &MyApp::IconName), engine::JsonField("Description", &MyApp::Description),
      engine::JsonField("Id", &MyApp::Id));
};

struct AllApps {
  std::vector<MyApp> Apps;
  static constexpr auto kJsonFields = std::make_tuple(engine::JsonField("Apps", &AllApps::Apps));
};

}  // namespace game
