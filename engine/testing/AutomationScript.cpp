/*
 * Turns the text of an automation script into a list of ScriptCommand values without running
 * anything. ParseAutomationScript cuts the text into lines and gives each one to ParseLine, which
 * takes the verb and lets the small parsers eat words off the front of one shared `rest` view. A
 * parser that refuses a line writes the cause to *reason, and the caller adds script name and line
 * number. Views point into the caller's text, so whatever a command keeps is copied into its own
 * strings.
 */
#include "engine/testing/AutomationScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <locale>
#include <sstream>

namespace engine {
namespace {

// The casts to unsigned char matter: std::isspace is undefined for negative values, which bytes of
// non-ASCII text can be where char is signed.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// NextWord: cuts the first space-separated word off `rest`.
std::string_view NextWord(std::string_view& rest) {
  // Both ends of `rest` are trimmed before and after the cut, so callers can test rest.empty() for
  // "nothing left" and Unquote finds the quotes at the very ends. At the end of the line the word
  // comes back empty, which callers treat as a missing argument. With "tap  5 7" the word is "tap"
  // and `rest` becomes "5 7".
  rest = Trim(rest);
  std::size_t end = 0;
  while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end]))) ++end;
  std::string_view word = rest.substr(0, end);
  rest = Trim(rest.substr(end));
  return word;
}

// Used on verbs, keywords and key names, so "TAP" equals "tap". Object paths, scene names and
// texts don't pass through here and keep their case.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::optional<double> ParseNumber(std::string_view word) {
  if (word.empty()) return std::nullopt;
  double value = 0;
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 16000
  // LLVM 14's libc++ (the browser build's) has no from_chars for doubles: the classic
  // locale's stream, with what from_chars refuses (a sign '+', spaces) refused first.
  if (word.front() == '+' || std::isspace(static_cast<unsigned char>(word.front()))) return std::nullopt;
  std::istringstream in{std::string(word)};
  in.imbue(std::locale::classic());
  in >> std::noskipws >> value;
  // fail() has to be asked before peek(): reading up to the last character already sets eof, and a
  // peek() after that sets the fail bit itself. The peek() refuses leftovers such as the "x" in
  // "5x".
  if (in.fail() || in.peek() != std::char_traits<char>::eof() || !std::isfinite(value)) return std::nullopt;
#else
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be consumed, so "5x" is refused. from_chars also reads "inf" and "nan",
  // which the isfinite test turns away, so callers may compare and cast the value without checking
  // for them.
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
#endif
  return value;
}

// A duration "2s" or "0.5s": seconds, at least zero.
std::optional<double> ParseSeconds(std::string_view word) {
  // The size test refuses a bare "s", which has no number in front of the unit.
  if (word.size() < 2 || word.back() != 's') return std::nullopt;
  std::optional<double> value = ParseNumber(word.substr(0, word.size() - 1));
  if (!value || *value < 0) return std::nullopt;
  return value;
}

std::string Unquote(std::string_view text) {
  // Removes one pair of quotes, and just when both ends have one. The size test keeps a lone quote
  // character from counting as its own partner. Since `rest` arrives trimmed, quotes are the way
  // to keep outer spaces.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  return std::string(text);
}

// ParseTarget: "/A/B" or "X Y" at the front of `rest`.
bool ParseTarget(std::string_view& rest, ScriptTarget* target, std::string* reason) {
  std::string_view first = NextWord(rest);
  if (first.empty()) {
    *reason = "expects an object path or canvas coordinates X Y";
    return false;
  }
  // The leading slash alone decides between path and point. A path is one word, so it ends at the
  // first space.
  if (first.front() == '/') {
    target->path = std::string(first);
    return true;
  }
  std::optional<double> x = ParseNumber(first);
  // If Y is missing, NextWord returns an empty word and ParseNumber refuses it, so "tap 5" ends in
  // the error below.
  std::optional<double> y = ParseNumber(NextWord(rest));
  if (!x || !y) {
    *reason = "expects an object path starting with '/' or two numbers X Y";
    return false;
  }
  target->point = {static_cast<float>(*x), static_cast<float>(*y)};
  return true;
}

// ParseHexColor: "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view word) {
  if (word.size() != 7 && word.size() != 9) return std::nullopt;
  if (word.front() != '#') return std::nullopt;
  // Alpha starts at 255 so that the six-digit form is opaque.
  unsigned channels[4] = {0, 0, 0, 255};
  // Each pass reads the two digits after position i. "#FF8000" gives 255, 128 and 0 at i = 0, 2
  // and 4, then stops because 6 + 1 is not below 7. The nine-character form gets one more pass,
  // which fills alpha.
  for (std::size_t i = 0; i + 1 < word.size(); i += 2) {
    unsigned value = 0;
    for (char c : word.substr(i + 1, 2)) {
      const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                        : (c >= 'a' && c <= 'f')                     ? c - 'a' + 10
                        : (c >= 'A' && c <= 'F')                     ? c - 'A' + 10
                                                                     : -1;
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    channels[i / 2] = value;
  }
  return Color::FromRgba8(static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                          static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3]));
}

bool ExpectPath(std::string_view& rest, ScriptTarget* target, std::string* reason);

// The checks of one object's look and children: sprite, color, children, order.
bool ParseObjectCheck(const std::string& what, std::string_view rest, ScriptCommand* command, std::string* reason) {
  using Kind = ScriptCommand::Kind;
  if (!ExpectPath(rest, &command->target, reason)) return false;
  if (what == "sprite") {
    command->kind = Kind::CheckSprite;
    command->text = Unquote(rest);
    // An empty name is valid if it was written as "", meaning an image without a sprite. Leaving
    // the name out also gives empty text, so the search for a quote in `rest` tells the two apart.
    if (command->text.empty() && rest.find('"') == std::string_view::npos) {
      *reason = "expects a sprite name (\"\" for none)";
      return false;
    }
    return true;
  }
  if (what == "color") {
    command->kind = Kind::CheckColor;
    std::optional<Color> color = ParseHexColor(NextWord(rest));
    if (!color) {
      *reason = "expects a colour as #RRGGBB or #RRGGBBAA";
      return false;
    }
    command->color = *color;
  } else if (what == "children") {
    command->kind = Kind::CheckChildren;
    std::optional<double> count = ParseNumber(NextWord(rest));
    // The upper bound is tested on the double, before the cast to int below, because casting a
    // value outside int's range is undefined.
    if (!count || *count < 0 || *count != std::floor(*count) || *count >= 1e6) {
      *reason = "expects a number of children";
      return false;
    }
    command->frames = static_cast<int>(*count);
  } else {
    // Any word other than the three above is taken as "order", so the caller must let no further
    // words through.
    command->kind = Kind::CheckOrder;
    // Takes every remaining word, which is why this branch returns without the check for
    // leftovers. Names are split at spaces, so a child with a space in its name can't be listed.
    for (std::string_view name = NextWord(rest); !name.empty(); name = NextWord(rest)) command->names.emplace_back(name);
    if (command->names.empty()) {
      *reason = "expects the children's names";
      return false;
    }
    return true;
  }
  if (!Trim(rest).empty()) {
    *reason = "unexpected '" + std::string(Trim(rest)) + "'";
    return false;
  }
  return true;
}

bool ExpectPath(std::string_view& rest, ScriptTarget* target, std::string* reason) {
  std::string_view word = NextWord(rest);
  if (word.empty() || word.front() != '/') {
    *reason = "expects an object path starting with '/'";
    return false;
  }
  target->path = std::string(word);
  return true;
}

// Fills *command for one trimmed, non-empty line. After a failure the command may be half filled
// and must be dropped. *reason has to be empty on entry, because the drag branch looks at it to
// see whether a message was already set.
bool ParseLine(std::string_view line, ScriptCommand* command, std::string* reason) {
  using Kind = ScriptCommand::Kind;
  std::string_view rest = line;
  std::string verb = Lower(NextWord(rest));
  // Run after the last argument, so extra words are an error: "tap 5 5 6" reports '6'. Commands
  // whose text runs to the end of the line don't call it.
  auto noMore = [&] {
    if (rest.empty()) return true;
    *reason = "unexpected '" + std::string(rest) + "' at the end";
    return false;
  };
  if (verb == "tap" || verb == "tap2") {
    command->kind = verb == "tap" ? Kind::Tap : Kind::Tap2;
    return ParseTarget(rest, &command->target, reason) && noMore();
  }
  if (verb == "drag") {
    command->kind = Kind::Drag;
    if (!ParseTarget(rest, &command->target, reason)) return false;
    if (Lower(NextWord(rest)) != "to") {
      *reason = "expects 'to X Y' after where the drag starts";
      return false;
    }
    ScriptTarget to;
    // A path parses well as a target but is no valid end of a drag. In that case ParseTarget left
    // *reason empty and the next line fills it; a real parse failure keeps its own message.
    if (!ParseTarget(rest, &to, reason) || !to.path.empty()) {
      if (reason->empty()) *reason = "drags end at canvas coordinates X Y";
      return false;
    }
    command->to = to.point;
    return noMore();
  }
  if (verb == "type") {
    command->kind = Kind::Type;
    command->text = Unquote(rest);
    if (command->text.empty()) {
      *reason = "expects the text to type";
      return false;
    }
    return true;
  }
  if (verb == "key") {
    command->kind = Kind::Key;
    std::string_view name = NextWord(rest);
    std::optional<KeyCode> key = ParseKeyName(name);
    if (!key) {
      *reason = "unknown key '" + std::string(name) + "'";
      return false;
    }
    command->key = *key;
    return noMore();
  }
  if (verb == "wait" || verb == "timeout" || verb == "idle") {
    std::string_view word = NextWord(rest);
    // Seconds are tried first, as the "s" at the end tells the forms apart: "wait 2s" gives 2
    // seconds, "wait 2" falls through to 2 frames, and "wait 0.5" is refused because frames must
    // be whole. "idle" and "timeout" accept just the form with "s".
    if (std::optional<double> seconds = ParseSeconds(word)) {
      command->kind = verb == "wait" ? Kind::WaitSeconds : verb == "idle" ? Kind::Idle : Kind::Timeout;
      command->seconds = *seconds;
      return noMore();
    }
    std::optional<double> frames = ParseNumber(word);
    if (verb == "wait" && frames && *frames >= 0 && *frames == std::floor(*frames) && *frames < 1e7) {
      command->kind = Kind::WaitFrames;
      command->frames = static_cast<int>(*frames);
      return noMore();
    }
    *reason = verb == "wait" ? "expects a number of frames (10) or seconds (1.5s)" : "expects seconds (" + std::string(verb) + " 5s)";
    return false;
  }
  if (verb == "waitfor" || verb == "check") {
    std::string what = Lower(NextWord(rest));
    bool wait = verb == "waitfor";
    // "inactive" exists for check alone; "waitfor inactive" reaches the error at the end of this
    // block.
    if (what == "active" || (!wait && what == "inactive")) {
      command->kind = wait ? Kind::WaitForActive : what == "active" ? Kind::CheckActive : Kind::CheckInactive;
      return ExpectPath(rest, &command->target, reason) && noMore();
    }
    if (what == "text") {
      command->kind = wait ? Kind::WaitForText : Kind::CheckText;
      if (!ExpectPath(rest, &command->target, reason)) return false;
      // Empty text is allowed here, unlike for "type": it checks that the object's text is empty.
      command->text = Unquote(rest);
      return true;
    }
    if (what == "scene") {
      command->kind = wait ? Kind::WaitForScene : Kind::CheckScene;
      command->text = std::string(NextWord(rest));
      if (command->text.empty()) {
        *reason = "expects a scene name";
        return false;
      }
      return noMore();
    }
    if (!wait && what == "contrast") {
      command->kind = Kind::CheckContrast;
      return noMore();
    }
    if (!wait && what == "files") {
      command->kind = Kind::CheckFiles;
      // For this command target.path carries the first file name, not an object path, so it needs
      // no leading slash. Both names are single words and can't hold spaces.
      command->target.path = std::string(NextWord(rest));
      command->text = std::string(NextWord(rest));
      if (command->target.path.empty() || command->text.empty()) {
        *reason = "expects two file names";
        return false;
      }
      return noMore();
    }
    if (!wait && what == "within") {
      command->kind = Kind::CheckWithin;
      return ExpectPath(rest, &command->target, reason) && noMore();
    }
    if (what == "pictures") {
      command->kind = wait ? Kind::WaitForPictures : Kind::CheckPictures;
      std::optional<double> count = ParseNumber(NextWord(rest));
      if (!count || *count < 0 || *count != std::floor(*count) || *count >= 1e6) {
        *reason = "expects a number of pictures";
        return false;
      }
      command->frames = static_cast<int>(*count);
      return noMore();
    }
    if (!wait && (what == "sprite" || what == "color" || what == "children" || what == "order")) {
      return ParseObjectCheck(what, rest, command, reason);
    }
    *reason = wait ? "expects 'active PATH', 'text PATH TEXT', 'scene NAME' or 'pictures N'"
                   : "expects 'text PATH TEXT', 'active PATH', 'inactive PATH', 'scene NAME', 'pictures N', "
                     "'sprite PATH NAME', 'color PATH #RRGGBB', 'children PATH N', 'order PATH NAME...', "
                     "'contrast', 'within PATH' or 'files A B'";
    return false;
  }
  if (verb == "print") {
    command->kind = Kind::Print;
    // `text` holds which property to print, while the object goes into `target`.
    command->text = Lower(NextWord(rest));
    if (command->text != "text" && command->text != "scale") {
      *reason = "expects 'text PATH' or 'scale PATH'";
      return false;
    }
    return ExpectPath(rest, &command->target, reason) && noMore();
  }
  if (verb == "network") {
    command->kind = Kind::Network;
    command->text = Lower(NextWord(rest));
    if (command->text != "online" && command->text != "offline") {
      *reason = "expects 'online' or 'offline'";
      return false;
    }
    return noMore();
  }
  if (verb == "screenshot") {
    command->kind = Kind::Screenshot;
    command->text = Unquote(rest);
    if (command->text.empty()) {
      *reason = "expects a file name";
      return false;
    }
    return true;
  }
  if (verb == "stopwatch") {
    command->kind = Kind::Stopwatch;
    command->text = Unquote(rest);
    return true;
  }
  if (verb == "quit") {
    command->kind = Kind::Quit;
    return noMore();
  }
  *reason = "unknown command '" + verb + "'";
  return false;
}

}  // namespace

std::optional<KeyCode> ParseKeyName(std::string_view name) {
  static const std::pair<const char*, KeyCode> kKeys[] = {
      {"escape", KeyCode::Escape}, {"back", KeyCode::Back},   {"enter", KeyCode::Enter}, {"backspace", KeyCode::Backspace},
      {"delete", KeyCode::Delete}, {"left", KeyCode::Left},   {"right", KeyCode::Right}, {"home", KeyCode::Home},
      {"end", KeyCode::End},       {"tab", KeyCode::Tab},     {"f11", KeyCode::F11},
      {"ctrl+z", KeyCode::Undo},   {"ctrl+shift+z", KeyCode::Redo}, {"ctrl+y", KeyCode::Redo}};
  // The table is in lower case, so a new entry must be too or it will never match. Several names
  // may lead to one key, as both redo shortcuts do.
  std::string lower = Lower(name);
  for (const auto& [keyName, key] : kKeys)
    if (lower == keyName) return key;
  return std::nullopt;
}

std::optional<AutomationScript> ParseAutomationScript(std::string_view text, std::string name, std::string* error) {
  AutomationScript script;
  script.name = std::move(name);
  int number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    // On a last line without a newline `end` is npos; substr then takes all that is left, and the
    // next statement empties `text` to end the loop.
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    // Trimming also drops the carriage return of files with Windows line ends.
    line = Trim(line);
    // Skipped lines are already counted, so numbers match an editor's. '#' starts a comment just
    // at the front of a line: "tap /A # go" fails on '# go'.
    if (line.empty() || line.front() == '#') continue;
    ScriptCommand command;
    command.line = number;
    command.source = std::string(line);
    std::string reason;
    if (!ParseLine(line, &command, &reason)) {
      *error = script.name + ":" + std::to_string(number) + ": " + reason + " in '" + std::string(line) + "'";
      return std::nullopt;
    }
    script.commands.push_back(std::move(command));
  }
  return script;
}

std::optional<AutomationScript> LoadAutomationScript(const std::string& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    *error = file + ": cannot read the script";
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file leaves the text empty and yields a script with no commands, which is not an
  // error.
  text << in.rdbuf();
  return ParseAutomationScript(text.str(), file, error);
}

}  // namespace engine
