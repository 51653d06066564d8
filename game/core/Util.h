#pragma once
// Util: reads of the game's read-only data (catalogues, term tables) and a number parser;
// the links out of the game (UtilOnline.cpp). The internet check with its message is
// game/ui/OnlineCheck, the review prompt RatePopup::PromptReview.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/DataPaths.h"
#include "engine/io/JsonRecord.h"
#include "game/core/MyApp.h"

namespace game {

class Util {
 public:
  Util() = delete;

  // LoadJson: the record in StreamingAssets/fileName, or nothing. A missing file logs
  // "Cannot load json = " + fileName; a file that is not JSON or of the wrong shape logs
  // the reason. Callers quit the application on nothing.
  template <engine::JsonRecordType T>
  static std::optional<T> LoadJson(const std::string& fileName) {
    auto text = ReadStreamingFile(fileName);
    if (!text) {
      engine::LogError("Cannot load json = " + fileName);
      return std::nullopt;
    }
    std::string error;
    auto record = engine::FromJsonText<T>(*text, &error);
    if (!record) engine::LogError(fileName + ": " + error);
    return record;
  }

  // GetStreamText: the whole text of StreamingAssets/(fileName + ext), a leading BOM
  // removed; "" when the file is missing or unreadable.
  static std::string GetStreamText(const std::string& fileName, const std::string& ext);

  // GetNumberFromText: the first run of decimal digits in s as an int ("slot12x34" -> 12).
  // Throws std::invalid_argument when s has no digit, std::out_of_range when the run does
  // not fit an int.
  static int GetNumberFromText(const std::string& s);

  // ReadStreamingFile: the raw bytes of a read-only data file, or nothing when missing,
  // unreadable, not a plain name, or larger than 64 MiB.
  static std::optional<std::string> ReadStreamingFile(const std::string& fileName);

  // --- Links (UtilOnline.cpp) ---
  // The addresses live in game/core/LinkSettings.h.

  static void OnMoreApp();
  static void OnFollowTwitter();
  static void OnTermsAndCondition();
  static void OnPrivacyPolicy();
  // GetMyApps: the entries of "moreApp.json" with an Android address, in file order.
  static std::vector<MyApp> GetMyApps();
  // WriteReview: opens this game's store page.
  static void WriteReview();
  // StoreDetailsPage: the store page of this game (also in the share text).
  static std::string StoreDetailsPage();

  // OpenAddress: every link of the game goes out here, the addresses of the catalogues
  // (the app list) among them. Only "https:" and "http:" addresses are opened; any other
  // scheme ("file:", "javascript:", "mailto:", none) is refused and logged before any
  // opener sees it, so a catalogue can never make a tap open a local file or a program.
  // SetUrlOpener replaces the desktop's handler (tests record instead of starting a
  // browser); an empty opener restores it.
  using UrlOpener = std::function<bool(const std::string& url)>;
  static bool OpenAddress(const std::string& url);
  // IsWebAddress: "https://" or "http://" and something after it (schemes as written, in
  // lower case; the engine refuses control characters on top).
  static bool IsWebAddress(std::string_view url);
  static void SetUrlOpener(UrlOpener opener);
};

}  // namespace game
