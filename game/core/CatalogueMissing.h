#pragma once
// CatalogueMissing: a read-only catalogue the game cannot run without is missing or damaged.
//
// LoadCatalogue logs which file it is, asks the application to quit and throws, so the
// model being built is abandoned at once and no half-built model is ever handed out.

#include <optional>
#include <stdexcept>
#include <string>

#include "game/core/Util.h"

namespace game {

class CatalogueMissing : public std::runtime_error {
 public:
  explicit CatalogueMissing(const std::string& fileName);
  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
};

// ReportMissingCatalogue: logs the message naming the file and asks the application to quit.
void ReportMissingCatalogue(const std::string& fileName);

// LoadCatalogue: the catalogue record read from the read-only data folder. When it cannot
// be read, reports it (log and quit request) and throws CatalogueMissing.
template <class T>
T LoadCatalogue(const std::string& fileName) {
  std::optional<T> record = Util::LoadJson<T>(fileName);
  if (!record) {
    ReportMissingCatalogue(fileName);
    throw CatalogueMissing(fileName);
  }
  return std::move(*record);
}

}  // namespace game
