#pragma once
// Gallery: the stand-in for a phone's photo gallery, a folder "Frillora" in the user's
// pictures folder (os::PicturesFolder; on Linux "xdg-user-dir PICTURES", looked up once).
// FRILLORA_PICTURES_DIR replaces the whole path (tests, portable installs).

#include <filesystem>
#include <future>

#include "engine/render/ScreenCapture.h"

namespace engine {

class Gallery {
 public:
  // Folder: where pictures go. Not created here; SavePicture creates it. On Linux falls
  // back to $HOME/Pictures/Frillora when xdg-user-dir is missing or answers nothing useful.
  static std::filesystem::path Folder();

  // NewPictureFile: a file name in Folder() that does not exist yet, named after the
  // title and the local time ("Frillora_20260101_120000.png", "-2" etc. on collisions).
  static std::filesystem::path NewPictureFile(const std::string& title);

  // SavePicture: stores the pixels as a PNG with title and description text chunks in a
  // new file of Folder() (created when missing), encoding on a worker thread. The result
  // holds the file written, or saved false and the reason (an unwritable or blocked
  // folder, an empty image). `done` gets the outcome on the main thread
  // at the end of a frame (MainThread). Never throws.
  static std::future<ScreenCapture::SaveResult> SavePicture(PixelImage pixels, const std::string& title, const std::string& description,
                                       ScreenCapture::Done done = nullptr);

  // SharePicture: offers a stored picture, by the file:// address of it (FileUri), to the
  // player's other programs (on Linux: opens it with the desktop's default handler).
  // False for any other address or when nothing could be started.
  static bool SharePicture(const std::string& address);
};

}  // namespace engine
