/*
 * Keeps integer and string preferences in one in-memory JSON object behind a single lock, and
 * moves it to and from disk as a whole. Reads and changes go through WithLoadedStore, which reads
 * the file on first use and runs the caller's function under the lock. Setters only touch memory
 * and raise changed; Save writes the file and lowers it. A failed read sets readFailure, which
 * blocks Save until Reload, while a damaged file is moved aside and leaves saving open.
 */
#include "engine/io/PlayerPrefs.h"

#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPaths.h"
#include "engine/io/SideCopy.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The store is small (a dozen keys); anything much larger is not ours.
constexpr std::size_t kMaxStoreBytes = 8u << 20;

struct Store {
  std::mutex lock;
  // Unset until first use reads the file, and again after Reload; an empty JSON object instead
  // means a loaded store without keys.
  std::optional<Json> values;  // an object: key -> integer or string
  std::string readFailure;     // why the file could not be read; Save leaves it alone then
  std::optional<std::filesystem::path> sideCopy;  // where a damaged store was moved
  bool changed = false;        // set since the last Save
};

Store& TheStore() {
  static Store store;
  return store;
}

// SetAside: a damaged store is kept under a side-copy name before an empty one starts,
// so the values it held (the won gacha items) can still be recovered.
void SetAside(Store& store, const std::filesystem::path& path, const std::string& why) {
  std::string error;
  store.sideCopy = MoveFileAside(path, &error);
  if (store.sideCopy) {
    LogWarning("PlayerPrefs: " + path.string() + " is damaged (" + why + "); it was kept as " +
               store.sideCopy->filename().string() + " and an empty store is started");
  } else {
    LogWarning("PlayerPrefs: " + path.string() + " is damaged (" + why + ") and could not be moved aside (" +
               error + "); starting with an empty store");
  }
}

Json ReadStoreFile(Store& store) {
  auto path = PlayerPrefs::FilePath();
  // A link in the store's place is damage, never followed to a file elsewhere.
  FileRead read = ReadFileChecked(path, kMaxStoreBytes, 3, FileLinks::Refuse);
  Json values = Json::object();
  if (read.status == FileRead::Status::Missing) return values;
  if (read.status == FileRead::Status::Unreadable) {
    // Save and ReadFailure test this string for being non-empty, so it doubles as the flag that
    // the file's contents are unknown and must not be replaced by this empty store.
    store.readFailure = read.Reason();
    LogError("PlayerPrefs: cannot read " + path.string() + ": " + store.readFailure +
             "; it is left as it is and nothing is saved over it");
    return values;
  }
  if (!read.Ok()) {
    SetAside(store, path, read.Reason());
    return values;
  }
  auto parsed = Json::parse(read.bytes, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    SetAside(store, path, "not a JSON object");
    return values;
  }
  // Only strings and integers that fit an int are copied. A fraction, boolean, null, nested value
  // or larger number is skipped, so its key reads as absent and the next successful Save writes
  // the file without it.
  for (auto& [key, value] : parsed.items()) {
    if (value.is_string()) {
      values[key] = value;
    } else if (value.is_number_integer()) {
      auto n = value.get<std::int64_t>();
      // The unsigned test has to come before the signed one: 18446744073709551615 converted to
      // int64_t becomes -1, which would pass the range check below.
      if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<int>::max()) continue;
      if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) continue;
      values[key] = static_cast<int>(n);
    }
  }
  return values;
}

// Runs fn on the loaded store under the lock.
template <class Fn>
auto WithLoadedStore(Fn fn) {
  auto& store = TheStore();
  // fn runs with this lock held and std::mutex is not recursive, so fn must not call a PlayerPrefs
  // method that locks, such as GetInt or Save.
  std::lock_guard guard(store.lock);
  if (!store.values) store.values = ReadStoreFile(store);
  return fn(store);
}

// WithStore: fn on the values; Changing marks them as changed since the last Save.
template <class Fn>
auto WithStore(Fn fn) {
  return WithLoadedStore([&](Store& store) { return fn(*store.values); });
}

template <class Fn>
void Changing(Fn fn) {
  WithLoadedStore([&](Store& store) {
    fn(*store.values);
    store.changed = true;
  });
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
  Changing([&](Json& values) { values[key] = value; });
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return WithStore([&](Json& values) {
    auto found = values.find(key);
    if (found == values.end() || !found->is_string()) return defaultValue;
    return found->get<std::string>();
  });
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Changing([&](Json& values) { values[key] = value; });
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  Changing([&](Json& values) { values.erase(key); });
}

void PlayerPrefs::DeleteAll() {
  Changing([&](Json& values) { values = Json::object(); });
}

void PlayerPrefs::Save() {
  WithLoadedStore([&](Store& store) {
    if (!store.readFailure.empty()) {
      throw std::system_error(std::make_error_code(std::errc::io_error),
                              "the preference store " + FilePath().string() + " could not be read (" +
                                  store.readFailure + "), so nothing is saved over it");
    }
    // If the write throws, changed stays set and SaveIfChanged tries again. Inside a
    // FileTransaction for this folder the write is only held, so the flag drops before Commit;
    // PutBack can restore it if the commit fails.
    WriteFileAtomically(FilePath(), store.values->dump(-1, ' ', false, Json::error_handler_t::replace));
    store.changed = false;
  });
}

bool PlayerPrefs::SaveIfChanged() {
  // The flag is read under a lock of its own, released before Save takes the same mutex; calling
  // Save inside this function would deadlock.
  bool changed = WithLoadedStore([](Store& store) { return store.changed; });
  if (changed) Save();
  return changed;
}

PlayerPrefs::Snapshot PlayerPrefs::TakeSnapshot() {
  return WithLoadedStore([](Store& store) { return Snapshot{store.values->dump(), store.changed}; });
}

void PlayerPrefs::PutBack(const Snapshot& snapshot) {
  WithLoadedStore([&](Store& store) {
    store.values = Json::parse(snapshot.values);
    store.changed = snapshot.changed;
  });
}

std::optional<std::string> PlayerPrefs::ReadFailure() {
  return WithLoadedStore([](Store& store) -> std::optional<std::string> {
    if (store.readFailure.empty()) return std::nullopt;
    return store.readFailure;
  });
}

std::optional<std::filesystem::path> PlayerPrefs::TakeSideCopy() {
  return WithLoadedStore([](Store& store) {
    auto copy = store.sideCopy;
    store.sideCopy.reset();
    return copy;
  });
}

void PlayerPrefs::Reload() {
  // Goes round WithLoadedStore, which would read the file first only to drop it. Values set since
  // the last Save are lost.
  auto& store = TheStore();
  std::lock_guard guard(store.lock);
  store.values.reset();
  store.readFailure.clear();
  store.sideCopy.reset();
  store.changed = false;
}

}  // namespace engine
