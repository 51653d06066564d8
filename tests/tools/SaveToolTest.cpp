// frillora-save as players and repairers use it: real files in, JSON or a dictionary out,
// a clear message and exit status 1 for anything it cannot understand.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/io/DataPaths.h"
#include "engine/io/FileTransaction.h"
#include "engine/io/Nrbf.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ScopedTempDir.h"
#include "tools/ToolProcess.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using testing_support::RunTool;
using testing_support::ToolResult;

const fs::path kNrbfFixtures = fs::path(FRILLORA_TEST_FIXTURES) / "nrbf";

// A missing fixture marks the test as failed but does not stop it: the caller goes on with an
// empty string.
std::string Fixture(const std::string& name) {
  auto bytes = engine::ReadWholeFile(kNrbfFixtures / name);
  if (!bytes) ADD_FAILURE() << "missing fixture " << name;
  return bytes.value_or("");
}

// Returns names without their extension, because a fixture is a pair: the .bin that .NET wrote and
// a .json with the entries it holds. Plain nlohmann::json sorts object members, which does no harm
// here, as the list itself is an array and keeps its order.
std::vector<std::string> FixtureStems() {
  const nlohmann::json manifest = nlohmann::json::parse(Fixture("manifest.json"));
  std::vector<std::string> stems;
  for (const auto& fixture : manifest["fixtures"]) {
    stems.push_back(fs::path(fixture["file"].get<std::string>()).stem().string());
  }
  // Guards the loops that use this list: with an empty manifest they would run no checks and still
  // pass.
  EXPECT_GE(stems.size(), 9u) << "the manifest lists every fixture";
  return stems;
}

// Runs the real tool on files in a temporary folder that belongs to one test. Put writes an input
// and returns its path, and Save runs the tool and hands back its exit status and both outputs.
// The folder also receives the captured outputs, which matters to a test that counts what is in
// it.
class SaveToolTest : public ::testing::Test {
 protected:
  // Writing to a name that exists replaces the file, and the loops below rely on it to reuse one
  // name for many cases.
  fs::path Put(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_.path() / name;
    engine::WriteFileAtomically(path, bytes);
    return path;
  }
  ToolResult Save(const std::vector<std::string>& args) { return RunTool("frillora-save", args, dir_.path()); }
  testing_support::ScopedTempDir dir_;
};

// The tool prints a dictionary with its entries in stored order; the fixture's JSON lists
// what .NET enumerates after loading, so the two must agree member by member.
TEST_F(SaveToolTest, ShowPrintsEveryDotNetDictionaryInStoredOrder) {
  for (const std::string& stem : FixtureStems()) {
    const ToolResult r = Save({"show", (kNrbfFixtures / (stem + ".bin")).string()});
    ASSERT_EQ(r.exitCode, 0) << stem << ": " << r.err;
    EXPECT_EQ(r.err, "") << stem;
    // Both sides are parsed and dumped again, so spacing and line breaks do not count. Order still
    // does: Json is ordered_json, which keeps members as they were read, and a dump with two
    // entries swapped would be a different string.
    EXPECT_EQ(Json::parse(r.out).dump(), Json::parse(Fixture(stem + ".json")).dump()) << stem;
  }
}

TEST_F(SaveToolTest, ShowPrintsJsonRecordsAndThePreferenceStoreAsTheyStand) {
  // Written without spaces, exactly as dump() prints it, so the parsed output can be compared with
  // this string directly.
  const std::string pocket =
      R"({"Coin":100000,"Diamond":20000,"FemaleShopPurchasedItems":["dr_01"],"MaleShopPurchasedItems":[],)"
      R"("RoomShopPurchasedItems":[],"PurchasedPackedIdentifiers":[]})";
  const ToolResult plain = Save({"show", Put("pocketSavedFileName.json", pocket).string()});
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_EQ(Json::parse(plain.out).dump(), pocket);

  // EF BB BF is the UTF-8 byte order mark that some editors put in front of a text. The record
  // behind it must come out the same.
  const ToolResult withBom = Save({"show", Put("bom.json", "\xEF\xBB\xBF" + pocket).string()});
  ASSERT_EQ(withBom.exitCode, 0) << withBom.err;
  EXPECT_EQ(Json::parse(withBom.out).dump(), pocket);

  // The store as the engine itself writes it.
  engine::DataPaths::SetPersistentDataPath(dir_.path() / "data");
  // The order counts. The path is set first so that Reload looks in the new folder, DeleteAll
  // gives an empty store, and Save has to come before the tool runs, because the tool sees only
  // what is on disk.
  engine::PlayerPrefs::Reload();
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::SetInt("soundOffKeyName", 0);
  engine::PlayerPrefs::SetString("female_kAlreadyGotGachaKey", "dr_01,ha_02");
  engine::PlayerPrefs::Save();
  const ToolResult prefs = Save({"show", engine::PlayerPrefs::FilePath().string()});
  engine::PlayerPrefs::Reload();
  ASSERT_EQ(prefs.exitCode, 0) << prefs.err;
  // Keys are expected in the order they were set, with the integer still a number and the string
  // still a string.
  EXPECT_EQ(Json::parse(prefs.out).dump(), R"({"soundOffKeyName":0,"female_kAlreadyGotGachaKey":"dr_01,ha_02"})");
}

// One row of the tables of refused input, for both show and write-dict. The bytes are a
// std::string because some rows contain zero bytes, which would end a C string early; the label
// appears only in failure messages.
struct BadFile {
  const char* what;
  std::string bytes;
  const char* reason;  // a piece of the message that tells the player what is wrong
};

TEST_F(SaveToolTest, ShowRejectsDamagedAndUnknownFilesWithAReason) {
  const std::string three = Fixture("three.bin");
  std::string flipped = three;
  // XOR with a value other than zero is sure to change the byte, and the length stays the same, so
  // this file is wrong only in its content and not cut short.
  flipped[0x2b] ^= 0x5a;  // inside the dictionary's type name
  // The rows move from broken dictionaries to broken text and then to valid JSON of the wrong
  // kind. The cuts are both early (100 bytes) and as late as possible (only the last byte gone).
  // The "not text" row passes its length, 16, because it has zero bytes inside. In the bad UTF-8
  // row, C3 opens a two-byte character and 28 cannot continue it. The deep row must end in a
  // message, not in an exhausted stack.
  const std::vector<BadFile> cases = {
      {"empty", "", "empty"},
      {"truncated dictionary", three.substr(0, 100), "damaged binary dictionary"},
      {"dictionary without its end", three.substr(0, three.size() - 1), "damaged binary dictionary"},
      {"dictionary with a changed type name", flipped, "damaged binary dictionary"},
      {"plain text", "Coin = 100000\n", "neither a JSON file nor a binary dictionary"},
      {"truncated JSON", R"({"Coin":100000,"Diamond":)", "neither a JSON file nor a binary dictionary"},
      {"not text", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "neither a JSON file nor a binary dictionary"},
      {"bad UTF-8 in JSON", "{\"Coin\":\"\xC3\x28\"}", "neither a JSON file nor a binary dictionary"},
      {"JSON array", "[1,2,3]", "not an object"},
      {"JSON number", "100000", "not an object"},
      {"nested 200000 deep", "{\"a\":" + std::string(200000, '[') + std::string(200000, ']') + "}",
       "nested more than 64 levels"},
  };
  for (const BadFile& bad : cases) {
    const fs::path path = Put("bad.bin", bad.bytes);
    const ToolResult r = Save({"show", path.string()});
    EXPECT_EQ(r.exitCode, 1) << bad.what;
    // Nothing may reach standard output on failure, so a script that redirects it never takes half
    // a result for a whole one.
    EXPECT_EQ(r.out, "") << bad.what;
    // rfind with position 0 looks only at the start, so this tests for a prefix: the message must
    // open with the tool's name and the full path of the file.
    EXPECT_EQ(r.err.rfind("frillora-save: " + path.string() + ": ", 0), 0u) << bad.what << ": " << r.err;
    EXPECT_NE(r.err.find(bad.reason), std::string::npos) << bad.what << ": " << r.err;
  }
}

TEST_F(SaveToolTest, MissingFilesAndFoldersAreNamedAsSuch) {
  const ToolResult missing = Save({"show", (dir_.path() / "nope.bin").string()});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("no such file"), std::string::npos) << missing.err;
  const ToolResult folder = Save({"show", dir_.path().string()});
  EXPECT_EQ(folder.exitCode, 1);
  EXPECT_NE(folder.err.find("not a regular file"), std::string::npos) << folder.err;
  // The output must not be created when the input cannot be read.
  const ToolResult missingInput = Save({"write-dict", (dir_.path() / "nope.json").string(), "out.bin"});
  EXPECT_EQ(missingInput.exitCode, 1);
  EXPECT_FALSE(fs::exists(dir_.path() / "out.bin"));
}

// The copies the game kept of damaged files are listed, each with the file it was, and
// show prints them like any other file.
TEST_F(SaveToolTest, SideCopiesAreListedWithTheFileTheyWere) {
  // The three copies cover the forms of the suffix: with a time, with a time and a counter, and
  // with neither. In each the original name is what stands before ".damaged". The file put last is
  // a live one and must not be listed.
  Put("pocketSavedFileName.json.damaged-20260101-120000", "{\"Coin\":4242");
  Put("pocketSavedFileName.json.damaged-20260101-120000-2", "{}");
  Put("female_avatar_slot_id_01.bin.damaged", Fixture("three.bin"));
  Put("pocketSavedFileName.json", "{}");
  const ToolResult listed = Save({"side-copies", dir_.path().string()});
  EXPECT_EQ(listed.exitCode, 0) << listed.err;
  // The lines are expected in order of name, not of creation: the female file was written third
  // and comes first. A tab follows the name, and the sizes are in bytes: {"Coin":4242 has 12
  // characters and {} has 2.
  EXPECT_EQ(listed.out,
            "female_avatar_slot_id_01.bin.damaged\tcopy of female_avatar_slot_id_01.bin, " +
                std::to_string(Fixture("three.bin").size()) + " bytes\n"
                "pocketSavedFileName.json.damaged-20260101-120000\tcopy of pocketSavedFileName.json, 12 bytes\n"
                "pocketSavedFileName.json.damaged-20260101-120000-2\tcopy of pocketSavedFileName.json, 2 bytes\n");
  const ToolResult shown = Save({"show", (dir_.path() / "female_avatar_slot_id_01.bin.damaged").string()});
  EXPECT_EQ(shown.exitCode, 0) << shown.err;
  // A folder that does not exist is an error, not an empty list.
  EXPECT_EQ(Save({"side-copies", (dir_.path() / "nope").string()}).exitCode, 1);
}

TEST_F(SaveToolTest, BadUsageShowsHowToUseWithStatusTwo) {
  // No command, too few arguments, too many, a missing output and an unknown command. Status 2
  // keeps a wrong call apart from a bad file, which gives 1.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"show"}, {"show", "a", "b"}, {"write-dict", "in.json"}, {"print", "a"}}) {
    const ToolResult r = Save(args);
    EXPECT_EQ(r.exitCode, 2) << testing::PrintToString(args);
    EXPECT_NE(r.err.find("Usage: frillora-save show FILE"), std::string::npos);
  }
  // Help that was asked for is a result: it goes to standard output with status 0, while the usage
  // text after a mistake goes to standard error.
  const ToolResult help = Save({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("write-dict IN.json OUT.bin"), std::string::npos);
}

// A dictionary filled by adds in member order: what .NET writes for the same adds of literals,
// byte for byte, so a file repaired with the tool is one the original game would have made.
TEST_F(SaveToolTest, WriteDictGivesDotNetsBytesForEveryMapBuiltByAdds) {
  // A named list and not FixtureStems(), because only a map built purely by adds can be rebuilt
  // from its JSON. That text holds the entries but not the removals or replacements that also
  // shape the stored bytes.
  for (const std::string stem : {"empty", "three", "outfit", "unicode", "null-value", "shared-value-same-instance"}) {
    const fs::path out = dir_.path() / (stem + ".bin");
    const ToolResult r = Save({"write-dict", (kNrbfFixtures / (stem + ".json")).string(), out.string()});
    ASSERT_EQ(r.exitCode, 0) << stem << ": " << r.err;
    EXPECT_EQ(engine::ReadWholeFile(out).value_or(""), Fixture(stem + ".bin")) << stem;
  }
}

TEST_F(SaveToolTest, WriteDictThenShowKeepsOrderAndValues) {
  // The keys are out of alphabetical order so that any sorting on the way would show. An empty
  // string and a null stand side by side because they must stay different, and one key lies
  // outside the BMP.
  const std::string map = R"({"zz":"last first","a":"","🎨":"赤","b":null,"in":"in_00"})";
  const fs::path in = Put("outfit.json", "\xEF\xBB\xBF" + map);
  const fs::path out = dir_.path() / "female_avatar_slot_id_03.bin";
  ASSERT_EQ(Save({"write-dict", in.string(), out.string()}).exitCode, 0);
  const ToolResult shown = Save({"show", out.string()});
  ASSERT_EQ(shown.exitCode, 0) << shown.err;
  EXPECT_EQ(Json::parse(shown.out).dump(), map);
  auto read = engine::ReadNrbfStringMap(engine::ReadWholeFile(out).value_or(""));
  ASSERT_TRUE(read.has_value());
  // All five entries count, the one with the null value included.
  EXPECT_EQ(read->Size(), 5u);
}

TEST_F(SaveToolTest, WriteDictRefusesWhatIsNotAMapOfStringsAndKeepsTheOldFile) {
  // Apart from text that is not JSON, the rows hold JSON that a map of strings cannot represent,
  // and the message has to name the key at fault. A repeated key is refused instead of one of its
  // values being chosen, and the empty key is no exception. Passing a dictionary where JSON is
  // expected is refused as well.
  const std::vector<BadFile> cases = {
      {"not JSON", "in = in_00", "not valid JSON"},
      {"truncated", R"({"in":"in_00",)", "not valid JSON"},
      {"array", R"(["in","in_00"])", "expected one JSON object"},
      {"number value", R"({"in":"in_00","Coin":5})", "\"Coin\" is number"},
      {"object value", R"({"in":{"id":"in_00"}})", "\"in\" is object"},
      {"key given twice", R"({"in":"in_00","bo":"bo_00","in":"in_01"})", "\"in\" is given more than once"},
      {"empty key given twice", R"({"":"a","":"b"})", "\"\" is given more than once"},
      {"a dictionary file", Fixture("three.bin"), "not valid JSON"},
      {"nested 200000 deep", std::string(200000, '[') + std::string(200000, ']'), "nested more than 64 levels"},
  };
  // The output exists beforehand with known bytes, so each case can show that a refused input
  // leaves the old file as it was.
  const fs::path out = Put("slot.bin", Fixture("three.bin"));
  for (const BadFile& bad : cases) {
    const fs::path in = Put("in.json", bad.bytes);
    const ToolResult r = Save({"write-dict", in.string(), out.string()});
    EXPECT_EQ(r.exitCode, 1) << bad.what;
    EXPECT_NE(r.err.find(bad.reason), std::string::npos) << bad.what << ": " << r.err;
    EXPECT_EQ(engine::ReadWholeFile(out).value_or(""), Fixture("three.bin")) << bad.what;
  }
  // The nine runs reuse the same names, so the count stays at four however many cases are added.
  // One more entry would mean that a run left something behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 4)
      << "only in.json, slot.bin and the two captured outputs: no temporary files left behind";
}

TEST_F(SaveToolTest, WriteDictIntoAnUnwritablePlaceFailsClearly) {
  const fs::path in = Put("in.json", R"({"in":"in_00"})");
  // A path that leads through a regular file cannot be created by any user. Permission bits would
  // not do for this test, since they do not stop root.
  const fs::path blocker = Put("file", "x");  // a file where a folder should be
  const ToolResult r = Save({"write-dict", in.string(), (blocker / "slot.bin").string()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

}  // namespace

// check: a small catalogue and a player's folder, consistent, then broken one rule at a time.
TEST_F(SaveToolTest, CheckTellsWhetherWhatWasPaidForIsOwnedAndWhatIsOwnedWasPaidFor) {
  const fs::path catalogues = dir_.path() / "assets" / "StreamingAssets";
  auto putCatalogue = [&](const std::string& name, const std::string& bytes) {
    engine::WriteFileAtomically(catalogues / name, bytes);
  };
  // Pack P gives dr_02 and obj_03, and ha_01 is sold singly. bg_03 is for sale, but no case buys
  // it, so an item that is neither bought nor owned must cause no complaint.
  putCatalogue("shopMaster.json",
               R"({"Packs":[{"Identifier":"P","FemaleClosetItems":["dr_02"],"MaleClosetItems":[],"RoomItems":["obj_03"],
                   "Price":100,"PaymentType":"coin"}],
                   "FemaleItems":[{"ImageName":"ha_01","Price":3500}],"MaleItems":[],
                   "RoomItems":[{"ImageName":"bg_03","Price":800}]})");
  putCatalogue("female_ClosetMaster.json", R"({"Free":["in_00"]})");
  putCatalogue("male_ClosetMaster.json", R"({"Free":["in_00"]})");
  putCatalogue("RoomMaster.json", R"({"Free":["bg_01"]})");
  const fs::path data = dir_.path() / "data";
  struct Case {
    const char* name;
    std::string pocket, female, room, preferences;
    const char* problem;  // nullptr: the files agree
  };
  // The four good files account for each item once. in_00 and bg_01 are free, ha_01 was bought,
  // dr_02 and obj_03 came with pack P, and to_09 was won, which the preferences record.
  const std::string pocketOk =
      R"({"Coin":1,"FemaleShopPurchasedItems":["ha_01"],"RoomShopPurchasedItems":[],"PurchasedPackedIdentifiers":["P"]})";
  const std::string femaleOk = R"({"AvailableIds":["in_00","ha_01","dr_02","to_09"]})";
  const std::string roomOk = R"({"AvailableItems":["bg_01","obj_03"]})";
  const std::string prefsOk = R"({"female_kAlreadyGotGachaKey":"to_09"})";
  // Each broken row replaces one of the four good files and keeps the other three, so the expected
  // problem can be traced to that file. Taking ha_01 out of the closet makes it bought but not
  // owned; taking it out of the pocket makes it owned but never paid for.
  const std::vector<Case> cases = {
      {"consistent", pocketOk, femaleOk, roomOk, prefsOk, nullptr},
      {"bought, not owned", pocketOk, R"({"AvailableIds":["in_00","dr_02","to_09"]})", roomOk, prefsOk,
       "bought female items not owned: ha_01"},
      {"owned, never paid", R"({"FemaleShopPurchasedItems":[],"PurchasedPackedIdentifiers":["P"]})", femaleOk, roomOk,
       prefsOk, "neither free, bought, in a bought pack nor won: ha_01"},
      {"pack half granted", pocketOk, femaleOk, R"({"AvailableItems":["bg_01"]})", prefsOk,
       "pack P was bought but its room item obj_03 is not owned"},
      {"won, not owned", pocketOk, femaleOk, roomOk, R"({"female_kAlreadyGotGachaKey":"to_09,sh_08"})",
       "won female gacha items not owned: sh_08"},
      {"damaged pocket", "{\"Coin\":", femaleOk, roomOk, prefsOk, "pocketSavedFileName.json is damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from an empty folder, so nothing from the one before can influence the
    // result.
    fs::remove_all(data);
    engine::WriteFileAtomically(data / "pocketSavedFileName.json", c.pocket);
    engine::WriteFileAtomically(data / "female_UserClosetJsonFileName.json", c.female);
    // The same in every case: the male closet owns just its free item, so it never adds a problem
    // of its own.
    engine::WriteFileAtomically(data / "male_UserClosetJsonFileName.json", R"({"AvailableIds":["in_00"]})");
    engine::WriteFileAtomically(data / "RoomJsonFileName.json", c.room);
    engine::WriteFileAtomically(data / "PlayerPrefs.json", c.preferences);
    const ToolResult checked = Save({"check", data.string(), "--assets", (dir_.path() / "assets").string()});
    // Problems are findings and not failures of the tool, so they are looked for in standard
    // output, together with a closing line that gives the verdict.
    if (c.problem) {
      EXPECT_EQ(checked.exitCode, 1) << checked.out;
      EXPECT_NE(checked.out.find(c.problem), std::string::npos) << checked.out;
      EXPECT_NE(checked.out.find("the files disagree"), std::string::npos);
    } else {
      EXPECT_EQ(checked.exitCode, 0) << checked.out << checked.err;
      EXPECT_NE(checked.out.find("the files agree"), std::string::npos);
    }
  }
  // What an interrupted operation leaves is named, and shown.
  const std::string journal = engine::FormatJournal(
      {{"pocketSavedFileName.json", pocketOk, std::nullopt}, {"PlayerPrefs.json", "{}", std::nullopt}});
  // From here on the folder is used as the last case left it, damaged pocket included, so it is
  // the text of the report that shows the leftovers were noticed.
  engine::WriteFileAtomically(data / "transaction.journal", journal);
  engine::WriteFileAtomically(data / "RoomJsonFileName.json.tmp-999999-1", "{}");
  const ToolResult left = Save({"check", data.string(), "--assets", (dir_.path() / "assets").string()});
  EXPECT_EQ(left.exitCode, 1);
  EXPECT_NE(left.out.find("an unfinished operation waits in transaction.journal (pocketSavedFileName.json, "
                          "PlayerPrefs.json)"),
            std::string::npos)
      << left.out;
  // A temporary file is reported under its own full name.
  EXPECT_NE(left.out.find("RoomJsonFileName.json.tmp-999999-1"), std::string::npos);
  const ToolResult shown = Save({"show", (data / "transaction.journal").string()});
  ASSERT_EQ(shown.exitCode, 0) << shown.err;
  const Json json = Json::parse(shown.out);
  EXPECT_EQ(json["files"][0]["name"], "pocketSavedFileName.json");
  // The journal keeps each file's new content as text, but show prints it as nested JSON, so its
  // members can be reached directly.
  EXPECT_EQ(json["files"][0]["content"]["Coin"], 1);
  // Only the first 40 bytes are written back, like a journal whose writing was interrupted. The
  // answer is read from standard output: show describes such a journal there as torn.
  engine::WriteFileAtomically(data / "transaction.journal", journal.substr(0, 40));
  EXPECT_NE(Save({"show", (data / "transaction.journal").string()}).out.find("torn"), std::string::npos);
}
