// What a crash-safe save costs. One atomic save of a 2 KB record through SaveManager is
// measured against a bare write + fsync + rename of the same bytes, interleaved in one loop
// so that both see the same disk at the same moment; the counter atomic_over_bare is the
// figure to watch (goal: at most 1.2). A plain write without any flush shows what durability
// itself costs. FRILLORA_BENCH_DIR picks the folder (default: a fresh one under the system's
// temporary folder), since the figures depend on the file system underneath.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/io/FileTransaction.h"
#include "engine/io/DataPaths.h"
#include "engine/io/JsonRecord.h"
#include "game/core/SaveManager.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A money record of the pocket's shape, grown with bought items to the size of a busy player's.
struct BenchPocket {
  int Coin = 100000;
  int Diamond = 20000;
  std::vector<std::string> FemaleShopPurchasedItems;
  std::vector<std::string> MaleShopPurchasedItems;
  std::vector<std::string> RoomShopPurchasedItems;
  std::vector<std::string> PurchasedPackedIdentifiers;
  static constexpr auto kJsonFields = std::make_tuple(
      engine::JsonField("Coin", &BenchPocket::Coin), engine::JsonField("Diamond", &BenchPocket::Diamond),
      engine::JsonField("FemaleShopPurchasedItems", &BenchPocket::FemaleShopPurchasedItems),
      engine::JsonField("MaleShopPurchasedItems", &BenchPocket::MaleShopPurchasedItems),
      engine::JsonField("RoomShopPurchasedItems", &BenchPocket::RoomShopPurchasedItems),
      engine::JsonField("PurchasedPackedIdentifiers", &BenchPocket::PurchasedPackedIdentifiers));
};

constexpr std::size_t kRecordBytes = 2048;
constexpr const char* kFileName = "pocketSavedFileName.json";

BenchPocket TwoKilobyteRecord() {
  BenchPocket pocket;
  static const char* const kCodes[] = {"dr", "sk", "ha", "sh", "ac", "ey"};
  for (int i = 0; engine::ToJsonText(pocket).size() < kRecordBytes; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "%s_%03d", kCodes[i % 6], i);
    (i % 3 == 2 ? pocket.MaleShopPurchasedItems : pocket.FemaleShopPurchasedItems).push_back(name);
  }
  return pocket;
}

// The folder every benchmark writes into, made once and removed at exit. Kept on the heap
// and never freed, so that it still exists when the exit handler runs.
const fs::path& BenchFolder() {
  static const fs::path* const folder = [] {
    const char* chosen = std::getenv("FRILLORA_BENCH_DIR");
    const fs::path base = chosen && *chosen ? fs::path(chosen) : fs::temp_directory_path();
    fs::create_directories(base);
    std::string pattern = (base / "frillora-savebench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
    return new fs::path(pattern);
  }();
  static const bool cleanUp = std::atexit([] {
    std::error_code ec;
    fs::remove_all(*folder, ec);
  }) == 0;
  (void)cleanUp;
  return *folder;
}

// The least a durable replacement can do: no temporary-name search, no clean-up on failure,
// and, unless asked, no folder flush (without which the rename itself may not survive a
// power cut, so the game's save does flush the folder).
void BareDurableWrite(const fs::path& path, const std::string& bytes, bool flushFolder = false) {
  const fs::path temp = fs::path(path) += ".bare";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0 ||
      ::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
    throw std::system_error(errno, std::generic_category(), "bare write " + path.string());
  }
  if (flushFolder) {
    const int dirFd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0 || ::fsync(dirFd) != 0 || ::close(dirFd) != 0) {
      throw std::system_error(errno, std::generic_category(), "bare folder flush " + path.string());
    }
  }
}

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

void BM_AtomicSave(benchmark::State& state) {
  engine::DataPaths::SetPersistentDataPath(BenchFolder());
  const BenchPocket pocket = TwoKilobyteRecord();
  for (auto _ : state) game::SaveManager::SaveJsonToDisk(pocket, kFileName);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * engine::ToJsonText(pocket).size()));
}

void BM_BareWriteFsyncRename(benchmark::State& state) {
  const std::string bytes = engine::ToJsonText(TwoKilobyteRecord());
  const fs::path path = BenchFolder() / "bare.json";
  for (auto _ : state) BareDurableWrite(path, bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void BM_PlainWriteNoFlush(benchmark::State& state) {
  const std::string bytes = engine::ToJsonText(TwoKilobyteRecord());
  const fs::path path = BenchFolder() / "plain.json";
  for (auto _ : state) engine::WriteFileUnsafe(path, bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// The ratios, from the writes taking turns (order rotating) within each iteration:
// atomic_over_bare is the figure with the goal; atomic_over_bare_folder compares with a bare
// write that also flushes the folder, the same durability as the game's save.
void BM_AtomicSaveOverBareWrite(benchmark::State& state) {
  engine::DataPaths::SetPersistentDataPath(BenchFolder());
  const BenchPocket pocket = TwoKilobyteRecord();
  const std::string bytes = engine::ToJsonText(pocket);
  const fs::path barePath = BenchFolder() / "bare.json";
  const fs::path plainPath = BenchFolder() / "plain.json";
  constexpr int kKinds = 4;
  double seconds[kKinds] = {};
  int turn = 0;
  for (auto _ : state) {
    for (int step = 0; step < kKinds; ++step) {
      const int kind = (turn + step) % kKinds;
      const auto start = Clock::now();
      switch (kind) {
        case 0: game::SaveManager::SaveJsonToDisk(pocket, kFileName); break;
        case 1: BareDurableWrite(barePath, bytes); break;
        case 2: BareDurableWrite(barePath, bytes, true); break;
        default: engine::WriteFileUnsafe(plainPath, bytes); break;
      }
      seconds[kind] += Seconds(start, Clock::now());
    }
    ++turn;
  }
  const auto [atomic, bare, bareFolder, plain] = seconds;
  state.counters["atomic_over_bare"] = atomic / bare;
  state.counters["atomic_over_bare_folder"] = atomic / bareFolder;
  state.counters["plain_over_bare"] = plain / bare;
  const double perSave = 1e3 / static_cast<double>(state.iterations());
  state.counters["atomic_ms"] = atomic * perSave;
  state.counters["bare_ms"] = bare * perSave;
  state.counters["bare_folder_ms"] = bareFolder * perSave;
  state.counters["plain_ms"] = plain * perSave;
  state.counters["record_bytes"] = static_cast<double>(bytes.size());
}

// A purchase's durable cost: the pocket and a closet committed as one operation (journal,
// both files, journal removed) against the same two files' bare durable writes (each with
// its folder flush), and against the two atomic saves a purchase made before it had a
// journal, taking turns in each iteration.
void BM_PurchaseCommitOverBareWrites(benchmark::State& state) {
  const fs::path folder = BenchFolder() / "purchase";
  fs::create_directories(folder);
  const std::string pocket = engine::ToJsonText(TwoKilobyteRecord());
  const std::string closet(600, 'c');
  constexpr int kKinds = 3;
  double seconds[kKinds] = {};
  int turn = 0;
  for (auto _ : state) {
    for (int step = 0; step < kKinds; ++step) {
      const int kind = (turn + step) % kKinds;
      const auto start = Clock::now();
      if (kind == 0) {
        engine::FileTransaction purchase(folder);
        engine::WriteFileAtomically(folder / "pocket.json", pocket);
        engine::WriteFileAtomically(folder / "closet.json", closet);
        purchase.Commit();
      } else if (kind == 1) {
        BareDurableWrite(folder / "pocket.json", pocket, true);
        BareDurableWrite(folder / "closet.json", closet, true);
      } else {
        engine::WriteFileAtomically(folder / "pocket.json", pocket);
        engine::WriteFileAtomically(folder / "closet.json", closet);
      }
      seconds[kind] += Seconds(start, Clock::now());
    }
    ++turn;
  }
  const auto [commit, bare, saves] = seconds;
  state.counters["commit_over_bare"] = commit / bare;
  state.counters["two_saves_over_bare"] = saves / bare;
  const double perPurchase = 1e3 / static_cast<double>(state.iterations());
  state.counters["commit_ms"] = commit * perPurchase;
  state.counters["bare_ms"] = bare * perPurchase;
  state.counters["two_saves_ms"] = saves * perPurchase;
}

BENCHMARK(BM_AtomicSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareWriteFsyncRename)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWriteNoFlush)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AtomicSaveOverBareWrite)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_PurchaseCommitOverBareWrites)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
