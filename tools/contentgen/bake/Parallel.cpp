/*
 * Spreads jobs over a pool of threads that draw indices from one shared atomic counter, with the
 * calling thread working too.
 */
#include "tools/contentgen/bake/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace contentgen::bake {

void ParallelFor(size_t count, const std::function<void(size_t)>& job) {
  if (count == 0) return;
  const size_t threads = std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::exception_ptr firstError;
  std::mutex errorMutex;
  auto worker = [&] {
    for (;;) {
      const size_t i = next.fetch_add(1);
      // After a failure no new job starts, though running ones finish.
      if (i >= count || failed.load()) return;
      try {
        job(i);
      } catch (...) {
        std::lock_guard lock(errorMutex);
        if (!firstError) firstError = std::current_exception();
        failed = true;
      }
    }
  };
  std::vector<std::thread> pool;
  // Starts at 1 because the caller is the remaining worker; a count of 1 creates no thread.
  for (size_t t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
  // Joining first makes firstError readable without the lock.
  if (firstError) std::rethrow_exception(firstError);
}

}  // namespace contentgen::bake
