// frillora-save: prints the player's save files as JSON and writes binary dictionary files.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/io/AtomicFile.h"
#include "engine/io/DataPaths.h"
#include "engine/io/FileTransaction.h"
#include "engine/io/SideCopy.h"
#include "tools/save/DataFolderCheck.h"
#include "tools/save/SaveFileJson.h"

namespace {

// Goes to standard output for --help and to standard error on bad usage. The exit statuses it
// promises are the ones returned by Fail, Check and main, so they must change together.
constexpr const char* kUsage =
    "Usage: frillora-save show FILE\n"
    "       frillora-save check [FOLDER] [--assets DIR]\n"
    "       frillora-save side-copies [FOLDER]\n"
    "       frillora-save write-dict IN.json OUT.bin\n"
    "\n"
    "show        print one of the player's files as JSON: a JSON record file, a saved\n"
    "            avatar (binary dictionary, entries in stored order) or the preference\n"
    "            store (PlayerPrefs.json), or the journal of an unfinished operation\n"
    "            (transaction.journal: the files it will write, and whether it is whole)\n"
    "check       check that the player's files in FOLDER (default: the player's data\n"
    "            folder) agree: every bought item and pack owned, every owned item free,\n"
    "            bought, from a bought pack or won, no unfinished operation or temporary\n"
    "            file left; prices and packs come from the game's catalogues (DIR: the\n"
    "            game's assets, found as the game finds them when not given)\n"
    "side-copies list the copies the game kept of damaged files (NAME.damaged-DATE-TIME)\n"
    "            in FOLDER (default: the player's data folder), oldest first, with the\n"
    "            file each one was; 'show' prints any of them\n"
    "write-dict  write a binary dictionary file from a JSON object of strings (or null),\n"
    "            keeping its order; a key given twice is refused\n"
    "\n"
    "The player's files are in $XDG_DATA_HOME/frillora (default ~/.local/share/frillora).\n"
    "Exit status: 0 done (check: the files agree), 1 a file could not be read, understood or\n"
    "written (check: the files disagree), 2 bad usage.\n";

// 64 MiB, or 67,108,864 bytes. ReadInput's message spells the figure out as text, so a new limit
// has to be entered there as well.
constexpr std::size_t kMaxInputBytes = 64u << 20;

// Returns 1, the status of a failed command, so callers can report and leave in one statement. Bad
// usage does not come through here; it returns 2.
int Fail(const std::string& message) {
  std::fprintf(stderr, "frillora-save: %s\n", message.c_str());
  return 1;
}

// ReadInput: the file's bytes, or nothing after telling the player why it could not be read.
std::optional<std::string> ReadInput(const std::string& path, int& status) {
  // The status argument is written only on failure; callers return it when no bytes come back.
  std::error_code ec;
  const auto kind = std::filesystem::status(path, ec).type();
  if (kind == std::filesystem::file_type::not_found) {
    status = Fail(path + ": no such file");
    return std::nullopt;
  }
  // Folders and pipes are turned away before being opened. When the type could not be determined,
  // ec is set and the read below gets to fail with its own message.
  if (!ec && kind != std::filesystem::file_type::regular) {
    status = Fail(path + ": not a regular file");
    return std::nullopt;
  }
  auto bytes = engine::ReadWholeFileBounded(path, kMaxInputBytes);
  if (!bytes) {
    // Save files are a few kilobytes; anything this large is not one, and is not loaded whole.
    const auto size = std::filesystem::file_size(path, ec);
    // The error must be tested before the size: file_size returns the largest possible number on
    // failure, which would pass for a file that is too large.
    status = Fail(path + (!ec && size > kMaxInputBytes ? ": larger than 64 MiB, not a save file"
                                                       : ": cannot be read (no permission or an input/output error)"));
  }
  return bytes;
}

// JournalToJson: what a journal will write, each file shown as `show` shows it.
nlohmann::ordered_json JournalToJson(const std::string& bytes) {
  nlohmann::ordered_json json;
  std::string reason;
  auto entries = engine::ParseJournal(bytes, &reason);
  json["journal"] = entries ? "complete: the game writes these files at its next start"
                            : "torn (" + reason + "): the game drops it at its next start";
  // Set up as an empty array first, so a torn journal shows "files": [] instead of lacking the
  // member.
  json["files"] = nlohmann::ordered_json::array();
  for (const auto& entry : entries.value_or(std::vector<engine::JournalEntry>{})) {
    std::string error;
    auto content = savetool::SaveFileToJson(entry.bytes, &error);
    // An entry that cannot be converted shows the reason as its content, so one unreadable file
    // does not hide the others.
    json["files"].push_back({{"name", entry.name}, {"content", content ? *content : nlohmann::ordered_json(error)}});
  }
  return json;
}

// Builds the whole text before printing, so a file that is not understood leaves standard output
// empty.
int Show(const std::string& path) {
  int status = 0;
  auto bytes = ReadInput(path, status);
  if (!bytes) return status;
  std::string error;
  // The leading marker decides the route. A journal gives JSON even when torn and so ends with
  // status 0; only the other route can come back empty and fill in error.
  auto json = bytes->starts_with("FRILLORA-JOURNAL") ? JournalToJson(*bytes) : savetool::SaveFileToJson(*bytes, &error);
  if (!json) return Fail(path + ": " + error);
  // Indents by two spaces and leaves non-ASCII text as it is. Invalid UTF-8 is printed as
  // replacement characters; the default handler would throw on it.
  std::string text = json->dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  text += '\n';
  // Output is buffered, so a full disk may show only at the flush. Without both tests a cut-off
  // result could end with status 0.
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    return Fail("cannot write to standard output");
  }
  return 0;
}

int SideCopies(const std::string& folderArgument) {
  const std::filesystem::path folder =
      folderArgument.empty() ? engine::DataPaths::PersistentDataPath() : std::filesystem::path(folderArgument);
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return Fail(folder.string() + ": not a folder");
  for (const std::filesystem::path& copy : engine::ListSideCopies(folder)) {
    const std::string name = copy.filename().string();
    // Sets ec afresh for each copy: one whose size cannot be read is still listed, just without
    // the byte count.
    const auto size = std::filesystem::file_size(copy, ec);
    // A tab follows the name, so scripts can split it off; "?" stands in when no original name can
    // be derived.
    std::printf("%s\tcopy of %s", name.c_str(), engine::SideCopyOriginal(name).value_or("?").c_str());
    if (!ec) std::printf(", %ju bytes", static_cast<std::uintmax_t>(size));
    std::printf("\n");
  }
  return std::fflush(stdout) == 0 ? 0 : Fail("cannot write to standard output");
}

int Check(int argc, char** argv) {
  std::string folderArgument;
  std::string assets;
  // Starts at 2, past the program name and the command itself.
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the next argument as its value. A closing "--assets" without one (argc 3, i 2) fails
    // this test, begins with "-" and so ends in the usage text, as does a second folder.
    if (arg == "--assets" && i + 1 < argc) {
      assets = argv[++i];
    } else if (!arg.starts_with("-") && folderArgument.empty()) {
      folderArgument = arg;
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  // Has to come before the paths are asked for below. The folder from --assets is set afterwards,
  // so that the environment cannot replace the explicit choice.
  engine::DataPaths::ConfigureFromEnvironment();
  if (!assets.empty()) engine::DataPaths::SetAssetsRoot(assets);
  const std::filesystem::path folder =
      folderArgument.empty() ? engine::DataPaths::PersistentDataPath() : std::filesystem::path(folderArgument);
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return Fail(folder.string() + ": not a folder");
  const savetool::FolderReport report = savetool::CheckDataFolder(folder, engine::DataPaths::StreamingAssetsPath());
  for (const auto& note : report.notes) std::printf("%s\n", note.c_str());
  for (const auto& problem : report.problems) std::printf("PROBLEM: %s\n", problem.c_str());
  // The first format has no placeholder; printf ignores the surplus count then.
  std::printf(report.Consistent() ? "the files agree\n" : "the files disagree: %zu problems\n", report.problems.size());
  if (std::fflush(stdout) != 0) return Fail("cannot write to standard output");
  // Disagreeing files share status 1 with failures; the PROBLEM lines on standard output tell the
  // two apart.
  return report.Consistent() ? 0 : 1;
}

// The input is converted completely before the output is touched, so a refused input leaves an
// existing OUT as it was.
int WriteDict(const std::string& in, const std::string& out) {
  int status = 0;
  auto text = ReadInput(in, status);
  if (!text) return status;
  std::string error;
  auto bytes = savetool::JsonToDictionaryFile(*text, &error);
  if (!bytes) return Fail(in + ": " + error);
  // Writing reports failure by exception; it is turned into a message and status 1 like the other
  // errors.
  try {
    engine::WriteFileAtomically(out, *bytes);
  } catch (const std::system_error& e) {
    return Fail(std::string("cannot write ") + out + ": " + e.what());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Without arguments the command is empty, matches nothing below and ends in the usage text with
  // status 2.
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "--help" || command == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (command == "--version") {
    std::printf("frillora-save %s\n", FRILLORA_VERSION);
    return 0;
  }
  // The argument count is part of each match, so a known command with too few or too many
  // arguments also falls through to the usage text.
  if (command == "show" && argc == 3) return Show(argv[2]);
  if (command == "side-copies" && argc <= 3) {
    // Needed for the default folder. The commands show and write-dict work only on the paths they
    // are given and skip this step.
    engine::DataPaths::ConfigureFromEnvironment();
    return SideCopies(argc == 3 ? argv[2] : "");
  }
  // No count is tested here because Check goes through its own options and returns 2 itself.
  if (command == "check") return Check(argc, argv);
  if (command == "write-dict" && argc == 4) return WriteDict(argv[2], argv[3]);
  std::fputs(kUsage, stderr);
  return 2;
}
