#include "engine/io/PlayerPrefs.h"

#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPaths.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The store is small (a dozen keys); anything much larger is not ours.
constexpr std::size_t kMaxStoreBytes = 8u << 20;

struct Store {
  std::mutex lock;
  std::optional<Json> values;  // an object: key -> integer or string
};

Store& TheStore() {
  static Store store;
  return store;
}

Json ReadStoreFile() {
  auto path = PlayerPrefs::FilePath();
  auto bytes = ReadWholeFileBounded(path, kMaxStoreBytes);
  Json values = Json::object();
  if (!bytes) return values;
  auto parsed = Json::parse(*bytes, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    LogWarning("PlayerPrefs: " + path.string() + " is damaged; starting with an empty store");
    return values;
  }
  for (auto& [key, value] : parsed.items()) {
    if (value.is_string()) {
      values[key] = value;
    } else if (value.is_number_integer()) {
      auto n = value.get<std::int64_t>();
      if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<int>::max()) continue;
      if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) continue;
      values[key] = static_cast<int>(n);
    }
  }
  return values;
}

// Runs fn on the loaded store under the lock.
template <class Fn>
auto WithStore(Fn fn) {
  auto& store = TheStore();
  std::lock_guard guard(store.lock);
  if (!store.values) store.values = ReadStoreFile();
  return fn(*store.values);
}

}  // namespace

std::filesystem::path PlayerPrefs::FilePath() { return DataPaths::PersistentDataPath() / FileName(); }

bool PlayerPrefs::HasKey(const std::string& key) {
  return WithStore([&](Json& values) { return values.contains(key); });
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  return WithStore([&](Json& values) {
    auto found = values.find(key);
    if (found == values.end() || !found->is_number_integer()) return defaultValue;
    return found->get<int>();
  });
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  WithStore([&](Json& values) { values[key] = value; });
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return WithStore([&](Json& values) {
    auto found = values.find(key);
    if (found == values.end() || !found->is_string()) return defaultValue;
    return found->get<std::string>();
  });
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  WithStore([&](Json& values) { values[key] = value; });
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  WithStore([&](Json& values) { values.erase(key); });
}

void PlayerPrefs::DeleteAll() {
  WithStore([&](Json& values) { values = Json::object(); });
}

void PlayerPrefs::Save() {
  WithStore([&](Json& values) {
    WriteFileAtomically(FilePath(), values.dump(-1, ' ', false, Json::error_handler_t::replace));
  });
}

void PlayerPrefs::Reload() {
  auto& store = TheStore();
  std::lock_guard guard(store.lock);
  store.values.reset();
}

}  // namespace engine
