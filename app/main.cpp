// frillora: the game's entry point. Reads the command line, then runs the game.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "Usage: frillora [options]\n"
    "A fashion dress-up game.\n"
    "\n"
    "Options:\n"
    "  --help             show this help and exit\n"
    "  --version          show the version and exit\n"
    "  --data-dir DIR     the player's data folder (env FRILLORA_DATA_DIR;\n"
    "                     default $XDG_DATA_HOME/frillora or ~/.local/share/frillora)\n"
    "  --assets DIR       the game's read-only data (env FRILLORA_ASSETS;\n"
    "                     default: the assets folder next to the bin folder)\n";

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--version") {
      std::printf("frillora %s\n", FRILLORA_VERSION);
      return 0;
    }
    if ((arg == "--data-dir" || arg == "--assets") && i + 1 < argc) {
      ++i;
      continue;
    }
    std::fprintf(stderr, "frillora: unknown option '%s'\n%s", argv[i], kUsage);
    return 2;
  }
  std::puts("frillora: the game has no screens yet; this build stores and reads save files only.");
  return 0;
}
