#pragma once
// OperatingSystem: everything the engine asks of the system that only some systems have,
// as one set of functions. The build links exactly one implementation, from the folder
// engine/platform/<name>/ that FRILLORA_PLATFORM names: linux/ (the desktop), null/
// (answers "nothing here" everywhere; built by the tests to show the set is complete),
// and web/ or android/ beside them. Nothing outside those folders calls the system for
// these things directly (scripts/check_layers.sh checks it); the engine's services above
// (Application, Gallery, DataPaths, SideCopy, ProcessEnd, the backends) call these.
//
// Sections: files and folders; desktop services; fonts; the process.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::os {

// ---- Files and folders --------------------------------------------------------------

// DefaultAssetsRoot: where the game's read-only data is when nobody said otherwise
// (Linux: "../assets" beside the executable's folder in a build tree, else the installed
// share folder at the same place relative to the executable).
std::filesystem::path DefaultAssetsRoot();

// DefaultPlayerDataFolder: the player's data folder when nobody said otherwise (Linux:
// the XDG base directory rules, $XDG_DATA_HOME/frillora or ~/.local/share/frillora).
std::filesystem::path DefaultPlayerDataFolder();

// PicturesFolder: the user's folder for pictures, which the gallery keeps a folder in
// (Linux: what `xdg-user-dir PICTURES` answers, else ~/Pictures). Looked up on the first
// call only, so taking a photo never starts a process; safe from any thread.
std::filesystem::path PicturesFolder();

// RenameWithoutReplacing: renames `from` to `to` unless `to` exists. 0 when done, else
// the errno: EEXIST when `to` exists, and EINVAL or ENOSYS when this system or file
// system cannot rename that way at all (the caller then looks first and renames).
int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// FolderStored: a folder's entries were just flushed (the last step of a durable save).
// Where the file system lives in memory and a store of its own keeps it (the browser:
// IndexedDB), this starts the copy into that store; elsewhere nothing more is needed.
void FolderStored(const std::filesystem::path& folder);

// ---- Desktop services -----------------------------------------------------------------

// OpenAddress: hands the address to the system's default handler without a shell and
// without waiting for it (Linux: xdg-open). For backends without a way of their own
// (PlatformBackend::OpenURL); the caller has already refused unsafe addresses. False
// when nothing could be started.
bool OpenAddress(const std::string& address);

// SharePicture: offers a stored picture, given by its file:// address, to the player's
// other programs (Linux: opens it with the desktop's default handler). False when
// nothing could be started.
bool SharePicture(const std::string& fileAddress);

// PictureStored: the gallery has just written a new picture (a photo, an exported
// avatar). Where the gallery is not a folder the player can open (the browser), it is
// offered as a download of that name; elsewhere nothing happens.
void PictureStored(const std::filesystem::path& file);

// HasNetworkInterface: some interface other than loopback is up and running with an
// IPv4 or IPv6 address (what the internet check can know without a request).
bool HasNetworkInterface();

// UserLocale: the user's locale for messages or for numbers, such as "ja_JP.UTF-8"
// (Linux: the first one set of LC_ALL, LC_MESSAGES or LC_NUMERIC, LANG; for messages the
// first entry of LANGUAGE before them, as gettext reads it, unless the locale is C);
// "" when none is.
enum class LocaleUse { Messages, Numbers };
std::string UserLocale(LocaleUse use);

// MissingDisplay: why the environment names no display a window could open on (Linux:
// "neither DISPLAY nor WAYLAND_DISPLAY is set"); nothing when it names one, and always
// nothing where a window needs no such setting.
std::optional<std::string> MissingDisplay();
// DisplayName: the display the environment names, for messages ("DISPLAY=:0"); "" when
// none.
std::string DisplayName();

// HasGpuDevice: the system shows a GPU (Linux: a DRM device in /dev/dri). Without one a
// GL renderer could only be a CPU rasteriser.
bool HasGpuDevice();

// ---- Fonts ----------------------------------------------------------------------------

// PrepareFonts: reads the system's font configuration (Linux: fontconfig's dozens of
// files, tens of milliseconds). Call once, from any thread, before the lookups below.
bool PrepareFonts();

struct FontFile {
  std::string file;          // a font file a font library opens
  int index = 0;             // the face within a collection
  bool namedFamily = false;  // the family asked for, not a substitute
  bool boldFace = false;     // a bold face, not one to embolden
};

// FontFor: the face for text of `language` ("en", "ja", "th") in `family`, or the
// system's substitute when that family is not there; nothing when there is no font at
// all. An implementation may name bundled font files instead.
std::optional<FontFile> FontFor(std::string_view family, std::string_view language, bool bold);
// FontWithCharacter: a face that draws the character; nothing when none does.
std::optional<FontFile> FontWithCharacter(char32_t codePoint, bool bold);

// ---- The process ----------------------------------------------------------------------

// Blocks this big or bigger (an atlas page's pixels, 11-16 MiB) are big blocks: the
// allocator gives them mappings of their own, handed back to the system when freed.
inline constexpr std::size_t kBigBlockBytes = 10u * 1024 * 1024;

// ApplyMemoryPolicy: how the process's allocator treats big blocks and threads (Linux:
// glibc's mallopt settings). Call first thing in main, before other threads start.
void ApplyMemoryPolicy();

// MapBigBlock: a fresh zeroed block of `size` bytes in a mapping of its own, laid out for
// the system's huge pages where it has them (Linux: starts on a 2 MiB boundary, advised
// MADV_HUGEPAGE), so filling it takes a few hundred page faults instead of thousands and
// freeing it a handful of page frees. Null when this system has no such mapping or it is
// out of room: the caller then uses malloc. Any thread.
void* MapBigBlock(std::size_t size);
// BigBlockLength: the mapped length of a block MapBigBlock gave; 0 for any other pointer.
std::size_t BigBlockLength(void* block);
// UnmapBigBlock: hands a block MapBigBlock gave back to the system; false (and nothing
// done) for any other pointer. Both answer at once, without a lookup, while no big block
// is live.
bool UnmapBigBlock(void* block);

// EndNow: ends the process with `status` at once: no static destructors, no atexit
// handlers, no stream flushes (the caller flushes first).
[[noreturn]] void EndNow(int status);

}  // namespace engine::os
