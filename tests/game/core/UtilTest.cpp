/*
 * Checks the helpers in Util that load catalogues and texts by name, pick a number out of a string
 * and open links. The fixture moves the assets root to a temporary folder and gathers log lines in
 * log_, so a test lays down its own files with Put and then looks at both the result and what was
 * logged. Both settings are global, which is why TearDown puts them back. The number tests need
 * neither and run without the fixture.
 */
#include "game/core/Util.h"

#include <gtest/gtest.h>

#include <mutex>

#include "engine/io/AtomicFile.h"
#include "engine/io/ScopedTempDir.h"

namespace {

using game::Util;

struct Catalogue {
  std::vector<std::string> items;
  static constexpr auto kJsonFields = std::make_tuple(engine::JsonField("items", &Catalogue::items));
};

class UtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::DataPaths::AssetsRoot();
    engine::DataPaths::SetAssetsRoot(dir_.path());
    engine::SetLogSink([this](engine::LogLevel, std::string_view line) {
      std::lock_guard guard(lock_);
      log_.emplace_back(line);
    });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it has to go before the fixture does.
    engine::SetLogSink({});
    engine::DataPaths::SetAssetsRoot(previous_);
  }
  void Put(const std::string& name, const std::string& bytes) {
    engine::WriteFileAtomically(dir_.path() / "StreamingAssets" / name, bytes);
  }
  testing_support::ScopedTempDir dir_;
  std::filesystem::path previous_;
  std::mutex lock_;
  std::vector<std::string> log_;
};

TEST_F(UtilTest, LoadJsonReadsCataloguesAndLogsMissingOnes) {
  // The file opens with a UTF-8 byte order mark. The items must come through and the log stay
  // empty, so the mark may not count as damage.
  Put("female_gacha.json", "\xEF\xBB\xBF{\"items\":[\"dr_01\",\"ha_02\"]}");
  auto catalogue = Util::LoadJson<Catalogue>("female_gacha.json");
  ASSERT_TRUE(catalogue);
  EXPECT_EQ(catalogue->items, (std::vector<std::string>{"dr_01", "ha_02"}));
  EXPECT_TRUE(log_.empty());

  EXPECT_FALSE(Util::LoadJson<Catalogue>("RoomMaster.json"));
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_EQ(log_[0], "Cannot load json = RoomMaster.json");

  Put("shopMaster.json", "{\"items\":");
  EXPECT_FALSE(Util::LoadJson<Catalogue>("shopMaster.json"));
  EXPECT_EQ(log_.size(), 2u);

  // The path leads back to the catalogue written above, which does exist; the name is refused for
  // its parent step.
  EXPECT_FALSE(Util::LoadJson<Catalogue>("../StreamingAssets/female_gacha.json"));
}

TEST_F(UtilTest, GetStreamTextGivesWholeTextOrEmpty) {
  Put("Terms_th.txt", "\xEF\xBB\xBFkey\tสวัสดี\nsecond\tline\n");
  EXPECT_EQ(Util::GetStreamText("Terms_th", ".txt"), "key\tสวัสดี\nsecond\tline\n");
  EXPECT_EQ(Util::GetStreamText("Terms_xx", ".txt"), "");
  EXPECT_EQ(Util::GetStreamText("../Terms_th", ".txt"), "");
}

TEST(UtilNumbers, GetNumberFromTextTakesFirstRunOfDigits) {
  const std::pair<const char*, int> cases[] = {
      {"slot12x34", 12}, {"7", 7}, {"female_avatar_slot_id_09.bin", 9}, {"a0b", 0}, {"x2147483647", 2147483647}};
  // In "slot12x34" the run ends at the x, giving 12. 2147483647 is the largest 32-bit int; one
  // more throws out_of_range below.
  for (auto [text, number] : cases) EXPECT_EQ(Util::GetNumberFromText(text), number) << text;
  EXPECT_THROW(Util::GetNumberFromText("no digits"), std::invalid_argument);
  EXPECT_THROW(Util::GetNumberFromText(""), std::invalid_argument);
  EXPECT_THROW(Util::GetNumberFromText("n2147483648"), std::out_of_range);
}

}  // namespace

namespace {

// Every link goes out through OpenAddress: only web addresses reach the opener; any other
// scheme is refused before it, and the refusal is logged.
TEST_F(UtilTest, OpenAddressPassesOnlyWebAddressesToTheOpener) {
  std::vector<std::string> opened;
  // This opener reports success every time, so a false from OpenAddress can only come from the
  // refusal.
  Util::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  struct Case {
    const char* address;
    bool opens;
  };
  const Case cases[] = {
      {"https://example.org/frillora/apps", true},
      {"http://example.org/a?b=c", true},
      {"file:///etc/passwd", false},
      {"file://localhost/home/player/.ssh/id_rsa", false},
      {"FILE:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.org", false},
      {"ftp://example.org/x", false},
      {"market://details?id=x", false},
      {"https://", false},
      {"/etc/passwd", false},
      {"--help", false},
      {"", false},
      {" https://example.org", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    opened.clear();
    log_.clear();
    EXPECT_EQ(Util::OpenAddress(c.address), c.opens);
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
    EXPECT_EQ(log_.size(), c.opens ? 0u : 1u) << "a refusal is logged";
    if (!c.opens && !log_.empty()) {
      EXPECT_NE(log_[0].find(c.address), std::string::npos) << log_[0];
    }
  }
  // The opener refers to the local list, so it is removed before that list ends.
  Util::SetUrlOpener({});
}

}  // namespace
