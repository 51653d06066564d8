/*
 * Turns structs into compact JSON text and back, led by each struct's kJsonFields, a tuple pairing
 * a JSON name with a member pointer. ToJsonText walks that tuple to write; FromJsonText starts
 * from a default record, fills in the members it finds, and gives nothing plus a message when the
 * text or a value does not fit. The tests fix the exact output, the round trip, what reading
 * forgives and what it refuses.
 */
#include "engine/io/JsonRecord.h"

#include <gtest/gtest.h>

namespace {

// The shape of the player's money file.
struct MoneyRecord {
  // These defaults show in two places: they are the text of a new record, and they stay when the
  // JSON lacks the member.
  int Coin = 100000;
  int Diamond = 20000;
  std::vector<std::string> FemaleShopPurchasedItems;
  std::vector<std::string> MaleShopPurchasedItems;
  std::vector<std::string> RoomShopPurchasedItems;
  std::vector<std::string> PurchasedPackedIdentifiers;
  // The tuple's order is the order of the written text, so moving an entry changes the output. It
  // has to stand below the members, because a static member's initializer can only name what is
  // already declared.
  static constexpr auto kJsonFields = std::make_tuple(
      engine::JsonField("Coin", &MoneyRecord::Coin), engine::JsonField("Diamond", &MoneyRecord::Diamond),
      engine::JsonField("FemaleShopPurchasedItems", &MoneyRecord::FemaleShopPurchasedItems),
      engine::JsonField("MaleShopPurchasedItems", &MoneyRecord::MaleShopPurchasedItems),
      engine::JsonField("RoomShopPurchasedItems", &MoneyRecord::RoomShopPurchasedItems),
      engine::JsonField("PurchasedPackedIdentifiers", &MoneyRecord::PurchasedPackedIdentifiers));
};

struct Entry {
  std::string name;
  int weight = 1;
  static constexpr auto kJsonFields =
      std::make_tuple(engine::JsonField("name", &Entry::name), engine::JsonField("weight", &Entry::weight));
  // Lets the round trip compare a nested entry and a whole vector of entries directly.
  bool operator==(const Entry&) const = default;
};

// Gathers the member kinds in one record: bool, 64-bit and floating numbers, a nested record, and
// vectors of records and of ints.
struct Everything {
  bool flag = false;
  std::int64_t big = 0;
  float ratio = 0.5f;
  double precise = 0;
  Entry single;
  std::vector<Entry> entries;
  std::vector<int> numbers;
  static constexpr auto kJsonFields = std::make_tuple(
      engine::JsonField("flag", &Everything::flag), engine::JsonField("big", &Everything::big),
      engine::JsonField("ratio", &Everything::ratio), engine::JsonField("precise", &Everything::precise),
      engine::JsonField("single", &Everything::single), engine::JsonField("entries", &Everything::entries),
      engine::JsonField("numbers", &Everything::numbers));
};

TEST(JsonRecord, NewMoneyRecordWritesExactText) {
  EXPECT_EQ(engine::ToJsonText(MoneyRecord{}),
            R"({"Coin":100000,"Diamond":20000,"FemaleShopPurchasedItems":[],"MaleShopPurchasedItems":[],)"
            R"("RoomShopPurchasedItems":[],"PurchasedPackedIdentifiers":[]})");
}

TEST(JsonRecord, RoundTripsEveryMemberKindInDeclarationOrder) {
  Everything e;
  e.flag = true;
  // 2^40 = 1099511627776 does not fit 32 bits, so narrowing on the way would show. The LL keeps
  // the shift itself from overflowing an int.
  e.big = 1LL << 40;
  e.ratio = 0.25f;
  // One third has no exact binary or short decimal form, so it compares equal below only if enough
  // digits are written.
  e.precise = 1.0 / 3.0;
  e.single = {"ä 名前 😀", 7};
  e.entries = {{"a", 1}, {"b", 2}};
  e.numbers = {-1, 0, 2147483647};
  const std::string text = engine::ToJsonText(e);
  // Finding the text at position 0 makes this a prefix check: it fixes the order and form of the
  // first three members only.
  EXPECT_EQ(text.find("{\"flag\":true,\"big\":1099511627776,\"ratio\":0.25,"), 0u) << text;
  auto back = engine::FromJsonText<Everything>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->big, e.big);
  EXPECT_EQ(back->precise, e.precise);
  EXPECT_EQ(back->single, e.single);
  EXPECT_EQ(back->entries, e.entries);
  EXPECT_EQ(back->numbers, e.numbers);
}

TEST(JsonRecord, ReadingIsLenientAboutBomUnknownMissingAndNull) {
  // The first three bytes are a UTF-8 byte order mark, which is skipped. The null leaves its list
  // empty rather than failing the read.
  auto r = engine::FromJsonText<MoneyRecord>(
      "\xEF\xBB\xBF{\"Coin\":5,\"Unknown\":{\"deep\":[1,2]},\"FemaleShopPurchasedItems\":null,"
      "\"MaleShopPurchasedItems\":[\"m_1\"]}");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Coin, 5);
  EXPECT_EQ(r->Diamond, 20000) << "a missing member keeps its default";
  EXPECT_TRUE(r->FemaleShopPurchasedItems.empty());
  EXPECT_EQ(r->MaleShopPurchasedItems, std::vector<std::string>{"m_1"});
}

TEST(JsonRecord, BadTextOrWrongShapeGivesNothingWithMessage) {
  // One bad member refuses the whole record, so a caller never gets a half-filled one. 3000000000
  // is valid JSON but above 2147483647, and must not wrap around into a negative amount.
  const char* cases[] = {
      "",                                // empty file
      "{",                               // truncated
      "{\"Coin\":1,",                    // truncated after a member
      "[1,2,3]",                         // not an object
      "\"text\"",                        // not an object
      "{\"Coin\":\"many\"}",             // wrong member type
      "{\"Coin\":1.5}",                  // fraction for an int
      "{\"Coin\":3000000000}",           // beyond an int
      "{\"Coin\":-3000000000}",          // below an int
      "{\"FemaleShopPurchasedItems\":\"x\"}",
      "{\"FemaleShopPurchasedItems\":[1]}",
      "\x89PNG\r\n\x1a\n\0\0",           // not text
      "{\"Coin\":1}\xff",                // trailing junk
      "{\"MaleShopPurchasedItems\":[\"\xc3\x28\"]}",  // invalid UTF-8 in a string
  };
  for (const char* text : cases) {
    // A new string for each case, so that a message left from the case before cannot pass for this
    // one.
    std::string error;
    EXPECT_FALSE(engine::FromJsonText<MoneyRecord>(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

// The value decides, not the spelling: 12.0 has no fraction and becomes 12, while 1.5 is refused
// above.
TEST(JsonRecord, WholeNumberWrittenAsFloatStillReadsAsInt) {
  auto r = engine::FromJsonText<MoneyRecord>("{\"Coin\":12.0}");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Coin, 12);
}

TEST(JsonRecord, DeeplyNestedInputDoesNotCrash) {
  // The brackets balance, so this is well-formed JSON whose 100000 levels could exhaust the stack
  // of a recursive parser. It must still end in an ordinary refusal, as Coin is no number.
  std::string deep = "{\"Coin\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_FALSE(engine::FromJsonText<MoneyRecord>(deep));
}

}  // namespace

// A number past a float's range would read as infinity, which writes back as null: such a
// record is refused like an int out of range, so what is read always writes back whole.
TEST(JsonRecord, NumberPastAFloatsRangeIsRefused) {
  // The range is that of the member's own type: 1e39 fits a double but not a float, which ends
  // near 3.4e38, and 1e400 is past a double's limit near 1.8e308.
  for (const char* text : {"{\"ratio\":1e39}", "{\"ratio\":-1e39}", "{\"precise\":1e400}"}) {
    std::string error;
    EXPECT_FALSE(engine::FromJsonText<Everything>(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  auto fits = engine::FromJsonText<Everything>("{\"ratio\":3e38,\"precise\":1e300}");
  ASSERT_TRUE(fits);
  // Compares text with text after one more round trip, so a value that came back as null or with
  // other digits would show.
  EXPECT_EQ(engine::ToJsonText(*engine::FromJsonText<Everything>(engine::ToJsonText(*fits))), engine::ToJsonText(*fits));
}
