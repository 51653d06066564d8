#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"

namespace engine {
namespace {

struct Parsed {
  SdlOptions options;
  std::string error;
  int consumed = 0;  // arguments read
  bool recognised = false;
};

Parsed Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "frillora");
  Parsed parsed;
  int index = 1;
  parsed.recognised = ConsumeSdlArgument(static_cast<int>(args.size()), args.data(), &index, &parsed.options, &parsed.error);
  parsed.consumed = index;
  return parsed;
}

TEST(SdlOptionsTest, FlagsSetTheOptionsAndBadValuesSayWhy) {
  EXPECT_TRUE(Parse({"--headless"}).options.headless);
  EXPECT_EQ(Parse({"--renderer", "software"}).options.renderer, RendererKind::Software);
  EXPECT_EQ(Parse({"--renderer", "software"}).consumed, 2);
  EXPECT_EQ(Parse({"--renderer=accelerated"}).options.renderer, RendererKind::Accelerated);
  const Parsed size = Parse({"--window-size", "1080x1920"});
  EXPECT_EQ(size.options.width, 1080);
  EXPECT_EQ(size.options.height, 1920);
  EXPECT_FALSE(Parse({"--script"}).recognised);

  for (std::vector<const char*> bad : std::vector<std::vector<const char*>>{
           {"--renderer", "vulkan"}, {"--renderer"}, {"--window-size", "540"}, {"--window-size", "0x960"},
           {"--window-size", "540x-9"}, {"--window-size=99999999x1"}}) {
    const Parsed parsed = Parse(bad);
    EXPECT_TRUE(parsed.recognised) << bad[0];
    EXPECT_FALSE(parsed.error.empty()) << bad[0];
  }
}

TEST(SdlOptionsTest, EnvironmentChoosesTheRendererUnlessTheValueIsUnknown) {
  const char* old = std::getenv("FRILLORA_RENDERER");
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  SdlOptions options;
  setenv("FRILLORA_RENDERER", "software", 1);
  ApplyEnvironment(&options);
  EXPECT_EQ(options.renderer, RendererKind::Software);
  setenv("FRILLORA_RENDERER", "fast", 1);
  ApplyEnvironment(&options);
  EXPECT_EQ(options.renderer, RendererKind::Software);  // ignored
  if (saved) setenv("FRILLORA_RENDERER", saved->c_str(), 1);
  else unsetenv("FRILLORA_RENDERER");
  EXPECT_EQ(ParseRendererKind("auto"), RendererKind::Default);
  EXPECT_STREQ(RendererKindName(RendererKind::Accelerated), "accelerated");
}

TEST(SdlOptionsTest, NoDisplayMessageGivesTheReasonAndSuggestsHeadless) {
  const std::string message = NoDisplayMessage("x11 not available");
  EXPECT_NE(message.find("x11 not available"), std::string::npos);
  EXPECT_NE(message.find("--headless"), std::string::npos);
}

}  // namespace
}  // namespace engine
