#pragma once
// PlayerDataGate: the way into play. It sets the game model up (reading the player's files,
// writing a new player's first files) before any play screen is built, so that a problem
// with the files is told on the screen the player is on, and no screen ever comes up half
// built:
// - a file that cannot be read now: a message naming it and the reason, with a button that
//   quits; every file stays as it is;
// - a data folder that cannot be written (full disk, read-only or no permission): a message
//   naming the folder; the player stays where they are and may try again;
// - damaged files that were replaced: told once, with the names of the kept copies; play
//   goes on when the player closes the message.

#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "game/core/PlayerFiles.h"

namespace game {

class PlayerDataGate {
 public:
  PlayerDataGate() = delete;

  // OpenForPlay: runs `play` once the model is ready (at once, or after the repair note
  // has been closed). Returns false when the player was told of a problem instead.
  static bool OpenForPlay(std::function<void()> play);

  // The messages, in the display language (details such as paths stay as they are).
  static std::string UnreadableMessage(const PlayerFileUnreadable& problem);
  static std::string CannotWriteMessage(const std::system_error& problem);
  static std::string RepairedMessage(const std::vector<PlayerFileRepair>& repairs);
};

}  // namespace game
