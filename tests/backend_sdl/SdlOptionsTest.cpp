/*
 * Checks how command-line arguments and an environment variable become SdlOptions, and what the
 * user is told when that fails. Parse makes a single ConsumeSdlArgument call over a small argv and
 * hands back the options, the error text and the index together. The environment test calls
 * ApplyEnvironment twice on the same options, then restores the variable, which the whole process
 * shares.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"

namespace engine {
namespace {

struct Parsed {
  SdlOptions options;
  std::string error;
  int consumed = 0;  // arguments read
  bool recognised = false;
};

// The array has room for the program name and three arguments. Index starts at 1, past the program
// name.
Parsed Parse(std::initializer_list<const char*> args) {
  std::array<const char*, 4> argv{"frillora", nullptr, nullptr, nullptr};
  int argc = 1;
  for (const char* arg : args) argv[static_cast<std::size_t>(argc++)] = arg;
  Parsed parsed;
  int index = 1;
  parsed.recognised = ConsumeSdlArgument(argc, argv.data(), &index, &parsed.options, &parsed.error);
  parsed.consumed = index;
  return parsed;
}

TEST(SdlOptionsTest, FlagsSetTheOptionsAndBadValuesSayWhy) {
  EXPECT_TRUE(Parse({"--headless"}).options.headless);
  EXPECT_EQ(Parse({"--renderer", "software"}).options.renderer, RendererKind::Software);
  // The index moves from the flag at 1 to its value at 2 and stays there, not one past it, so it
  // equals the number of arguments read.
  EXPECT_EQ(Parse({"--renderer", "software"}).consumed, 2);
  EXPECT_EQ(Parse({"--renderer=accelerated"}).options.renderer, RendererKind::Accelerated);
  const Parsed size = Parse({"--window-size", "1080x1920"});
  EXPECT_EQ(size.options.width, 1080);
  EXPECT_EQ(size.options.height, 1920);
  EXPECT_FALSE(Parse({"--script"}).recognised);

  struct Bad {
    const char* flag;
    const char* value;  // null: the flag is last on the line
  };
  // A bad value still counts as recognised and fills the error, unlike an unknown flag.
  const Bad bad[] = {{"--renderer", "vulkan"},     {"--renderer", nullptr},          {"--window-size", "540"},
                     {"--window-size", "0x960"},   {"--window-size", "540x-9"},      {"--window-size=99999999x1", nullptr}};
  for (const Bad& b : bad) {
    const Parsed parsed = b.value != nullptr ? Parse({b.flag, b.value}) : Parse({b.flag});
    EXPECT_TRUE(parsed.recognised) << b.flag;
    EXPECT_FALSE(parsed.error.empty()) << b.flag;
  }
}

TEST(SdlOptionsTest, EnvironmentChoosesTheRendererUnlessTheValueIsUnknown) {
  const char* old = std::getenv("FRILLORA_RENDERER");
  // Copied before setenv runs, because setenv may invalidate the pointer getenv returned.
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  SdlOptions options;
  setenv("FRILLORA_RENDERER", "software", 1);
  ApplyEnvironment(&options);
  EXPECT_EQ(options.renderer, RendererKind::Software);
  setenv("FRILLORA_RENDERER", "fast", 1);
  // Reusing the options that already hold Software shows that an unknown value leaves the earlier
  // choice alone.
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
