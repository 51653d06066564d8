#pragma once
// LinuxPictures: the lookup behind os::PicturesFolder, uncached, for the tests that give
// it different answers.

#include <filesystem>

namespace engine::linux_desktop {

// LookUpPicturesFolder: what `xdg-user-dir PICTURES` answers, or $HOME/Pictures when it
// is missing, fails, or answers the home folder itself (no pictures folder configured).
// Starts a process each call.
std::filesystem::path LookUpPicturesFolder();

}  // namespace engine::linux_desktop
