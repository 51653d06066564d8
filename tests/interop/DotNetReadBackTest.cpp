// The .NET serializer itself (Mono's BinaryFormatter) reads the binary dictionaries that our
// writer makes, and what it writes back for them is what we wrote. This is the check that a
// saved avatar moves between this game and the original, judged by the real reader.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/io/Nrbf.h"
#include "engine/io/ScopedTempDir.h"
#include "tools/ToolProcess.h"

namespace {

namespace fs = std::filesystem;
using engine::NrbfComparer;
using engine::NrbfDictionary;
using engine::StringMap;
using Pairs = std::vector<std::pair<std::string, std::optional<std::string>>>;

constexpr const char* kStringDictionaryType =
    "System.Collections.Generic.Dictionary`2[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089],[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

struct Case {
  std::string name;
  NrbfDictionary dictionary;
};

NrbfDictionary FromMap(StringMap map, NrbfComparer comparer = NrbfComparer::Default) {
  NrbfDictionary d;
  d.version = map.Version();
  d.hashSize = engine::NrbfHashSizeFor(map.SlotCount());
  d.entries = std::move(map);
  d.comparer = comparer;
  return d;
}

StringMap Adds(const std::vector<std::pair<std::string, std::string>>& pairs) {
  StringMap map;
  for (const auto& [key, value] : pairs) map.Add(key, value);
  return map;
}

// Maps of the shapes the game saves, and the corners of the format: no pairs at all, reused
// slots, strings long enough for two- and three-byte length prefixes, characters beyond the
// BMP, a table that has grown many times, null values and the ordinal comparers.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  cases.push_back({"never-added", FromMap(StringMap{})});
  StringMap emptied;
  emptied.Add("in", "in_00");
  emptied.Remove("in");
  cases.push_back({"emptied", FromMap(emptied)});
  cases.push_back({"outfit", FromMap(Adds({{"in", "in_00"}, {"bo", "bo_00"}, {"sk", "sk_02"}, {"ha", "ha_001"},
                                           {"ey_0", "ey_03"}, {"ey_1", ""}, {"ey_2", "ey_03"}, {"br", "br_02"},
                                           {"mo", "mo_04"}, {"dr", "dr_010"}, {"sh_0", "sh_01"}, {"sh_1", "sh_01"},
                                           {"hb", ""}, {"hf", "hf_03"}, {"ac", ""}, {"wi", ""}, {"ho", ""},
                                           {"ta", ""}, {"ma", "ma_00"}, {"so", ""}}))});
  StringMap reused = Adds({{"in", "in_00"}, {"bo", "bo_00"}, {"sk", "sk_00"}, {"ha", "ha_00"}, {"ey_0", "ey_00"}});
  reused.Remove("bo");
  reused.Remove("ha");
  reused.Add("x", "ey_00");
  reused.Add("y", "in");
  reused.Set("sk", "sk_09");
  cases.push_back({"reused-slots", FromMap(reused)});
  cases.push_back({"unicode", FromMap(Adds({{"名前", "さくら"}, {"ชื่อ", "สวัสดีครับ"}, {"emo", "😀"},
                                            {"🎨_色", "赤🍎"}, {"", "empty key"}}))});
  cases.push_back({"long-strings", FromMap(Adds({{std::string(200, 'k'), std::string(130, 'v')},
                                                 {"big", std::string(20000, 'b') + "é"}}))});
  StringMap thousand;
  for (int i = 0; i < 1000; ++i) thousand.Add("key" + std::to_string(i), "value" + std::to_string(i % 37));
  cases.push_back({"thousand", FromMap(thousand)});
  NrbfDictionary nulls = FromMap(Adds({{"in", "in_00"}, {"bo", ""}, {"sk", ""}}));
  nulls.nullValueKeys = {"bo"};
  cases.push_back({"null-value", nulls});
  cases.push_back({"ordinal", FromMap(Adds({{"in", "in_00"}, {"IN", "in_01"}}), NrbfComparer::Ordinal)});
  cases.push_back({"ordinal-ignore-case", FromMap(Adds({{"in", "in_00"}}), NrbfComparer::OrdinalIgnoreCase)});
  return cases;
}

Pairs ExpectedPairs(const NrbfDictionary& d) {
  Pairs pairs;
  for (const auto& [key, value] : d.entries) {
    const bool isNull = value.empty() && std::count(d.nullValueKeys.begin(), d.nullValueKeys.end(), key) > 0;
    pairs.emplace_back(key, isNull ? std::nullopt : std::optional<std::string>(value));
  }
  return pairs;
}

std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

// What the .NET reader said about one file.
struct Report {
  std::string type;
  std::string error;
  bool foldsCase = false;
  std::size_t count = 0;
  Pairs pairs;
};

std::map<std::string, Report> ParseReports(const std::string& out) {
  std::map<std::string, Report> reports;
  Report* current = nullptr;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    auto rest = [&](std::size_t prefix) { return line.substr(std::min(prefix, line.size())); };
    if (line.rfind("FILE ", 0) == 0) {
      current = &reports[fs::path(rest(5)).stem().string()];
    } else if (!current) {
      ADD_FAILURE() << "unexpected line before FILE: " << line;
    } else if (line.rfind("TYPE ", 0) == 0) {
      current->type = rest(5);
    } else if (line.rfind("ERROR ", 0) == 0) {
      current->error = rest(6);
    } else if (line.rfind("CASEFOLD ", 0) == 0) {
      current->foldsCase = rest(9) == "True";
    } else if (line.rfind("COUNT ", 0) == 0) {
      current->count = std::stoul(rest(6));
    } else if (line.rfind("PAIR k:", 0) == 0) {
      const std::size_t space = line.find(" v:");
      const std::string key = FromHex(line.substr(7, space - 7));
      const std::string value = line.substr(space + 3);
      current->pairs.emplace_back(key, value == "null" ? std::nullopt : std::optional<std::string>(FromHex(value)));
    }
  }
  return reports;
}

class DotNetReadBack : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(FRILLORA_NRBF_READER).empty()) GTEST_SKIP() << "mcs is not installed: no .NET reader to ask";
    std::vector<std::string> args{FRILLORA_NRBF_READER};
    for (const Case& c : Cases()) {
      const fs::path path = dir_.path() / (c.name + ".bin");
      written_[c.name] = engine::WriteNrbfDictionary(c.dictionary);
      engine::WriteFileAtomically(path, written_[c.name]);
      args.push_back(path.string());
    }
    // A control: a file cut short must make the real reader fail, or its silence means nothing.
    const fs::path cut = dir_.path() / "cut-short.bin";
    engine::WriteFileAtomically(cut, written_["outfit"].substr(0, written_["outfit"].size() / 2));
    args.push_back(cut.string());

    const auto run = testing_support::RunProgram(FRILLORA_MONO, args, dir_.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    reports_ = ParseReports(run.out);
  }

  testing_support::ScopedTempDir dir_;
  std::map<std::string, std::string> written_;
  std::map<std::string, Report> reports_;
};

TEST_F(DotNetReadBack, ReadsEveryDictionaryWeWriteWithItsEntriesInOrder) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(reports_.count(c.name), 1u);
    const Report& r = reports_[c.name];
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.type, kStringDictionaryType);
    EXPECT_EQ(r.foldsCase, c.dictionary.comparer == NrbfComparer::OrdinalIgnoreCase);
    EXPECT_EQ(r.count, c.dictionary.entries.Size());
    EXPECT_EQ(r.pairs, ExpectedPairs(c.dictionary));
  }
  ASSERT_EQ(reports_.count("cut-short"), 1u);
  EXPECT_NE(reports_["cut-short"].error, "") << "the real reader accepted half a file";
  EXPECT_TRUE(reports_["cut-short"].pairs.empty());
}

// .NET restores the change counter and the table size when it loads, so writing the loaded
// dictionary again must give our bytes: same records, same ids, same shared strings.
TEST_F(DotNetReadBack, WhatDotNetWritesBackIsByteForByteWhatWeWrote) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const auto rewritten = engine::ReadWholeFile(dir_.path() / (c.name + ".bin.mono"));
    ASSERT_TRUE(rewritten.has_value());
    EXPECT_TRUE(*rewritten == written_[c.name])  // not EXPECT_EQ: a failure would print kilobytes
        << "theirs " << rewritten->size() << " bytes, ours " << written_[c.name].size();
    const auto read = engine::ReadNrbfDictionary(*rewritten);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(ExpectedPairs(*read), ExpectedPairs(c.dictionary));
  }
}

}  // namespace
