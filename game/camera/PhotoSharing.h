#pragma once
// PhotoSharing: where a photo goes on the desktop. It is stored in the pictures folder
// (engine::Gallery) with the product name as its title and kDescription as its
// description, and shared by opening it with the desktop's handler while the share text
// goes to the clipboard.

#include <filesystem>
#include <string>

namespace game {

struct PhotoSharing {
  // The description every stored photo and exported avatar carries; pictures already on
  // players' disks have it, so it keeps its wording.
  static inline const std::string kDescription = "Frillora for Android";

  // Title: the title of a stored picture, the product name.
  static std::string Title();
  // Share: opens the stored picture (a file this game wrote, so not through the address
  // check of catalogue links: Application::OpenFile) and puts the share text on the
  // clipboard; false when neither could be done.
  static bool Share(const std::filesystem::path& file);
};

}  // namespace game
