/*
 * Checks the reader and writer for string dictionaries in .NET's binary serialization format
 * against fixture files and a JSON manifest of what each holds. Reading is compared with the
 * manifest's entries, and writing with the fixture's exact bytes, once from the dictionary just
 * read and once from one rebuilt out of the manifest. The other tests patch, cut or handcraft
 * streams to show that damage gives nothing. Offsets such as 0x2b1 and 0x569 belong to three.bin
 * as it stands, so replacing that fixture means finding them again.
 */
#include "engine/io/Nrbf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/io/AtomicFile.h"

namespace {

using engine::NrbfComparer;
using engine::NrbfDictionary;
using engine::StringMap;

const std::filesystem::path kFixtures = std::filesystem::path(FRILLORA_TEST_FIXTURES) / "nrbf";

// ADD_FAILURE is used because a gtest ASSERT cannot return from a function with a result. The
// caller carries on with an empty string, so one missing file may bring further failures.
std::string Fixture(const std::string& name) {
  auto bytes = engine::ReadWholeFile(kFixtures / name);
  if (!bytes) ADD_FAILURE() << "missing fixture " << name;
  return bytes.value_or("");
}

nlohmann::json Manifest() { return nlohmann::json::parse(Fixture("manifest.json")); }

// memcpy works at any alignment, which matters as 0x2b1 is odd. The caller must keep offset + 4
// within the string.
void PatchInt32(std::string& bytes, std::size_t offset, std::int32_t value) {
  std::memcpy(bytes.data() + offset, &value, 4);  // little-endian machines only, as CI is
}

// The map .NET had when it wrote the fixture: its operations replayed, or its adds in order.
NrbfDictionary RebuildFromManifest(const nlohmann::json& fixture) {
  NrbfDictionary d;
  // Replaying the operations matters where entries were removed or set again: the stream holds the
  // version and hash size, which depend on that history and not just on the final entries.
  if (fixture.contains("ops")) {
    for (const auto& op : fixture["ops"]) {
      if (op[0] == "add") d.entries.Add(op[1], op[2]);
      if (op[0] == "set") d.entries.Set(op[1], op[2]);
      if (op[0] == "remove") d.entries.Remove(op[1]);
    }
  } else {
    for (const auto& pair : fixture["insertion_order"]) {
      if (pair[1].is_null()) {
        // The map holds strings only, so a .NET null is stored as "" and its key is noted in
        // nullValueKeys. Without the note it would be written as an empty string.
        d.entries.Add(pair[0], "");
        d.nullValueKeys.push_back(pair[0]);
      } else {
        d.entries.Add(pair[0], pair[1]);
      }
    }
  }
  // Both values come from the finished map, so they must be set after the last change. The hash
  // size follows the slots used, not the live entries, since a .NET dictionary does not shrink on
  // removal.
  d.version = d.entries.Version();
  d.hashSize = engine::NrbfHashSizeFor(d.entries.SlotCount());
  // The manifest's entries do not tell the comparer, so the one ordinal fixture is known by its
  // file name.
  const std::string comparer = fixture["file"] == "comparer-ordinal.bin" ? "ordinal" : "default";
  if (comparer == "ordinal") d.comparer = NrbfComparer::Ordinal;
  return d;
}

TEST(Nrbf, EveryFixtureReadsToItsManifestEntriesInOrder) {
  const nlohmann::json manifest = Manifest();
  for (const auto& fixture : manifest["fixtures"]) {
    const std::string name = fixture["file"];
    auto d = engine::ReadNrbfDictionary(Fixture(name));
    ASSERT_TRUE(d) << name;
    // Copied in iteration order and compared by index, so the right pairs in the wrong order fail
    // too.
    std::vector<std::pair<std::string, std::string>> got(d->entries.begin(), d->entries.end());
    ASSERT_EQ(got.size(), fixture["entries"].size()) << name;
    for (std::size_t i = 0; i < got.size(); ++i) {
      const auto& expected = fixture["entries"][i];
      EXPECT_EQ(got[i].first, expected[0].get<std::string>()) << name << " entry " << i;
      if (expected[1].is_null()) {
        EXPECT_EQ(got[i].second, "") << name;
        // The empty string alone could be a real value; only the key list tells that it was null.
        EXPECT_NE(std::find(d->nullValueKeys.begin(), d->nullValueKeys.end(), got[i].first), d->nullValueKeys.end());
      } else {
        EXPECT_EQ(got[i].second, expected[1].get<std::string>()) << name << " entry " << i;
      }
    }
  }
}

TEST(Nrbf, RewritingWhatWasReadGivesTheSameBytes) {
  const nlohmann::json manifest = Manifest();
  for (const auto& fixture : manifest["fixtures"]) {
    const std::string name = fixture["file"];
    const std::string bytes = Fixture(name);
    auto d = engine::ReadNrbfDictionary(bytes);
    ASSERT_TRUE(d) << name;
    EXPECT_EQ(engine::WriteNrbfDictionary(*d), bytes) << name;
  }
}

// No reader takes part here, so a mistake that reader and writer share, which the rewriting test
// would miss, shows up.
TEST(Nrbf, WritingEachFixturesMapGivesDotNetsBytes) {
  const nlohmann::json manifest = Manifest();
  for (const auto& fixture : manifest["fixtures"]) {
    const std::string name = fixture["file"];
    EXPECT_EQ(engine::WriteNrbfDictionary(RebuildFromManifest(fixture)), Fixture(name)) << name;
  }
}

TEST(Nrbf, StringMapWriterTakesVersionAndHashSizeFromTheMap) {
  StringMap map{{"in", "in_00"}, {"bo", "bo_00"}, {"sk", "sk_00"}};
  EXPECT_EQ(engine::WriteNrbfStringMap(map), Fixture("three.bin"));
  EXPECT_EQ(engine::WriteNrbfStringMap(StringMap{}), Fixture("empty.bin"));
}

TEST(Nrbf, HashSizeFollowsTheDictionaryGrowth) {
  // Each result is the smallest size in the growth series that holds the slots. The series doubles
  // and moves up to a prime: 3 gives 6, then 7; 7 gives 14, then 17. So 3 slots fit in 3, but 4
  // need 7.
  const std::pair<std::size_t, int> cases[] = {{0, 0},   {1, 3},    {3, 3},     {4, 7},    {8, 17},
                                               {20, 37}, {38, 89},  {90, 197},  {198, 431}, {432, 919},
                                               {920, 1931}, {1000, 1931}};
  for (auto [slots, size] : cases) EXPECT_EQ(engine::NrbfHashSizeFor(slots), size) << slots;
}

TEST(Nrbf, LargeAndRepetitiveMapsRoundTrip) {
  StringMap map;
  // Most values come from a small set and so repeat, which exercises strings stored once and
  // referred to later. Every third value is empty.
  for (int i = 0; i < 1000; ++i) map.Add("key_" + std::to_string(i), i % 3 == 0 ? "" : "v_" + std::to_string(i % 7));
  map.Set("key_5", "key_6");  // a value equal to the next key
  // Removing one key and then adding another makes the map's history differ from plain adds; the
  // size is 1000 again.
  map.Remove("key_10");
  map.Add("x", "x");
  auto back = engine::ReadNrbfStringMap(engine::WriteNrbfStringMap(map));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, map);
}

TEST(Nrbf, HashSizeZeroReadsAsEmptyAndNegativeIsDamage) {
  std::string bytes = Fixture("three.bin");
  // Guards the offset: with a fixture of another size the patch could hit unrelated bytes.
  ASSERT_EQ(bytes.size(), 1427u);
  PatchInt32(bytes, 0x2b1, 0);
  auto d = engine::ReadNrbfDictionary(bytes);
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->entries.Empty());
  PatchInt32(bytes, 0x2b1, -1);
  EXPECT_FALSE(engine::ReadNrbfDictionary(bytes));
  PatchInt32(bytes, 0x2b1, 1);
  // A hash size of 1 is below the three entries, yet all are read, so the field is no limit on the
  // count.
  EXPECT_EQ(engine::ReadNrbfStringMap(bytes)->Size(), 3u) << "a small HashSize still reads";
}

TEST(Nrbf, DuplicateKeyIsDamage) {
  std::string bytes = Fixture("three.bin");
  ASSERT_EQ(bytes.substr(0x569, 2), "bo");
  // Same length as "bo", so the length before it stays right and the repeated key is the only
  // damage.
  bytes.replace(0x569, 2, "in");
  EXPECT_FALSE(engine::ReadNrbfDictionary(bytes));
}

TEST(Nrbf, TrailingBytesAreIgnoredButMissingEndIsDamage) {
  std::string bytes = Fixture("three.bin");
  EXPECT_TRUE(engine::ReadNrbfDictionary(bytes + "garbage"));
  // The last byte is the end record, so the entries are complete here and only the end is lacking.
  EXPECT_FALSE(engine::ReadNrbfDictionary(bytes.substr(0, bytes.size() - 1)));
}

TEST(Nrbf, EveryTruncationIsRejected) {
  for (const char* name : {"three.bin", "outfit.bin", "null-value.bin", "comparer-ordinal.bin", "empty.bin"}) {
    const std::string bytes = Fixture(name);
    // Runs over every proper prefix, the empty one included, but not the whole file, which is
    // valid.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
      ASSERT_FALSE(engine::ReadNrbfDictionary(std::string_view(bytes).substr(0, length))) << name << " at " << length;
    }
  }
}

// Each single damaged byte must give either nothing or some map, never a crash, a hang or
// a huge allocation (the sanitizers watch this test).
TEST(Nrbf, DamagedBytesNeverCrash) {
  for (const char* name : {"three.bin", "null-value.bin", "shared-value-same-instance.bin"}) {
    const std::string original = Fixture(name);
    for (std::size_t at = 0; at < original.size(); ++at) {
      for (unsigned char value : {0x00, 0x01, 0x7f, 0x80, 0xff}) {
        std::string bytes = original;
        bytes[at] = static_cast<char>(value);
        (void)engine::ReadNrbfDictionary(bytes);
      }
    }
  }
}

TEST(Nrbf, HostileStreamsAreRejectedCheaply) {
  // The explicit length is needed because the literal starts with a NUL; without it the string
  // would be empty. The records below give their lengths for the same reason.
  const std::string header("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00", 17);
  // An array claiming two billion elements.
  std::string huge = header + std::string("\x10\x01\x00\x00\x00\xff\xff\xff\x7f", 9) + "\x0b";
  EXPECT_FALSE(engine::ReadNrbfDictionary(huge));
  // A string claiming more bytes than the file has.
  std::string longString = header + std::string("\x06\x01\x00\x00\x00\xff\xff\xff\xff\x0f", 10) + "abc\x0b";
  EXPECT_FALSE(engine::ReadNrbfDictionary(longString));
  // A hundred thousand arrays nested in one another.
  std::string nested = header;
  // Each array has one element, the next array, and the innermost holds a null. A reader that
  // calls itself per level could run out of stack.
  for (int i = 1; i <= 100000; ++i) {
    nested += '\x10';
    nested.append(reinterpret_cast<const char*>(&i), 4);
    nested.append("\x01\x00\x00\x00", 4);
  }
  nested += std::string(1, '\x0a') + "\x0b";
  EXPECT_FALSE(engine::ReadNrbfDictionary(nested));
  // Many small arrays each claiming the rest of the file.
  std::string many = header;
  // Each round adds 14 bytes, so 28000 bytes claim 200 million elements. Checking each array by
  // itself is not enough; the sum has to stay bounded too.
  for (int i = 1; i <= 2000; ++i) {
    many += '\x10';
    many.append(reinterpret_cast<const char*>(&i), 4);
    many.append("\xa0\x86\x01\x00", 4);  // 100000 elements
    many += std::string("\x0e\xa0\x86\x01\x00", 5);  // all null
  }
  EXPECT_FALSE(engine::ReadNrbfDictionary(many + "\x0b"));
  EXPECT_FALSE(engine::ReadNrbfDictionary("{\"in\":\"in_00\"}"));
  EXPECT_FALSE(engine::ReadNrbfDictionary(""));
  // A header followed at once by the end is well formed but holds no dictionary.
  EXPECT_FALSE(engine::ReadNrbfDictionary(header + "\x0b"));
}

TEST(Nrbf, InvalidUtf8InAStringIsDamage) {
  std::string bytes = Fixture("three.bin");
  // 0xC3 needs a continuation byte and 'o' is none. The length is unchanged, so only the UTF-8
  // check can refuse this.
  bytes[0x569] = '\xc3';  // "bo" -> a lead byte and 'o'
  EXPECT_FALSE(engine::ReadNrbfDictionary(bytes));
}

}  // namespace
