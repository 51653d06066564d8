#pragma once
// AutomationScript: the parsed form of an automation script, one command a line.
//
//   # comment                       blank lines and lines starting with '#' are skipped
//   tap PATH | tap X Y              press and release on an object's centre or a canvas point
//   tap2 PATH | tap2 X Y            two fingers at once, 80 units apart, around the point
//   drag PATH|X Y to X Y            press, move in steps over several frames, release
//   type TEXT                       commit TEXT to the focused text field (rest of the line)
//   key NAME                        Escape, Back, Enter, Backspace, Delete, Left, Right,
//                                   Home, End, Tab, F11, Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y (any case)
//   wait N | wait Ns                N frames, or N seconds of game time (N may be 0.5)
//   idle Ns                         frames go on for N seconds of wall-clock time (benchmarks:
//                                   workers get real time, whatever the fixed game clock does)
//   timeout Ns                      the limit of the waitfor commands after it (default 10s)
//   waitfor active PATH             until the object exists and is active in the hierarchy
//   waitfor text PATH TEXT          until the object's text is TEXT
//   waitfor scene NAME              until NAME is the active scene
//   waitfor pictures N              until the gallery folder holds N pictures (PNG files)
//   check text PATH TEXT            fails unless the object's text is TEXT now
//   check active PATH               fails unless the object is active in the hierarchy
//   check inactive PATH             fails unless it is missing or inactive
//   check scene NAME                fails unless NAME is the active scene
//   check pictures N                fails unless the gallery folder holds N pictures now
//   check sprite PATH NAME          fails unless the object's image shows the sprite NAME
//                                   ("" for an image without a sprite)
//   check color PATH #RRGGBB[AA]    fails unless the object's image or text has that colour
//                                   (each channel within 1/255)
//   check children PATH N           fails unless the object has N active children
//   check order PATH NAME...        fails unless its active children are named so, in order
//   print text PATH                 prints "print LINE: TEXT", the object's text now, for
//                                   scripts whose runner checks the output
//   print scale PATH                prints "print LINE: scale X Y", the object's own scale now
//                                   (what a pinch changed, for a runner that pinches)
//   network online|offline          what the game sees of the internet from now on (as
//                                   FRILLORA_REACHABILITY=network|none would say)
//   check contrast                  fails when a label on screen is under its contrast goal
//                                   against the pixels behind it (4.5:1, 3:1 large bold);
//                                   prints every label's ratio (draws one frame without labels)
//   check files A B                 fails unless the two files of the data folder hold the
//                                   same bytes (plain file names)
//   check within PATH               fails when a drawn picture under a child of PATH (a grid's
//                                   cell) reaches outside that child's rectangle
//   screenshot FILE                 saves the last drawn frame as PNG (folders are made), only
//                                   under the screenshot folder or the data folder
//   stopwatch LABEL                 prints "stopwatch LABEL: N ms", the wall-clock time since
//                                   the previous stopwatch (or the start), for benchmarks
//   quit                            ends the game with status 0
//
// Paths name objects from a root down: "/Canvas/Panel/Button". Below the root a name may
// end in "[N]", the N-th child of that name counted from 0, or from the last backwards
// for a negative N ("/Canvas/List/Row[-1]" is the last row). Canvas points are
// reference units of the 1080 x 1920 canvas, origin bottom-left, y up. TEXT runs to the
// end of the line; surrounding double quotes are removed ("  spaced  " keeps its spaces).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/InputEvent.h"
#include "engine/core/Math.h"

namespace engine {

// A place to act on: an object by path, or a canvas point.
struct ScriptTarget {
  std::string path;  // empty for a point
  Vector2 point;
};

struct ScriptCommand {
  enum class Kind {
    Tap, Tap2, Drag, Type, Key, WaitFrames, WaitSeconds, Idle, Timeout,
    WaitForActive, WaitForText, WaitForScene, WaitForPictures, CheckText, CheckActive, CheckInactive, CheckScene,
    CheckPictures, CheckSprite, CheckColor, CheckChildren, CheckOrder, CheckContrast, CheckWithin, CheckFiles, Print,
    Network, Screenshot, Stopwatch, Quit
  };
  Kind kind = Kind::Quit;
  int line = 0;            // 1-based line in the file
  std::string source;      // the line as written, for messages
  ScriptTarget target;     // tap, tap2, drag (from), waits and checks (path)
  Vector2 to;              // drag
  std::string text;        // type, waitfor/check text, screenshot file, scene name, stopwatch label,
                           // network ("online" or "offline"), print ("text" or "scale")
  KeyCode key = KeyCode::Unknown;
  int frames = 0;           // wait: frames; pictures, children: how many
  Color color;              // check color
  std::vector<std::string> names;  // check order
  double seconds = 0;
};

struct AutomationScript {
  std::string name;  // the file name, for messages
  std::vector<ScriptCommand> commands;
};

// ParseAutomationScript: the whole text at once. Nothing, with "name:line: reason" in
// *error, at the first line that is not a valid command; nothing is run in that case.
std::optional<AutomationScript> ParseAutomationScript(std::string_view text, std::string name, std::string* error);

// LoadAutomationScript: reads and parses a file; a missing file is an error too.
std::optional<AutomationScript> LoadAutomationScript(const std::string& file, std::string* error);

// ParseKeyName: the key for a name as above, or nothing.
std::optional<KeyCode> ParseKeyName(std::string_view name);

}  // namespace engine
