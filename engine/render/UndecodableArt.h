#pragma once
// UndecodableArt: art the game ships (an atlas page, a background) that cannot be decoded
// in either density, found when it is about to be drawn. Drawing it blank would show a
// screen without its pieces, so the report goes to a handler the game sets: it tells the
// player the game must be reinstalled and quits. Without a handler the report is logged.

#include <functional>
#include <string>

namespace engine {

// The handler gets the art's file (the preferred density's). Called on the thread that
// draws (the main thread), once per texture.
using UndecodableArtHandler = std::function<void(const std::string& file)>;

// SetUndecodableArtHandler: replaces the handler (an empty one restores the log line).
void SetUndecodableArtHandler(UndecodableArtHandler handler);

// ReportUndecodableArt: hands `file` to the handler.
void ReportUndecodableArt(const std::string& file);

}  // namespace engine
