#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "engine/render/WorkerPool.h"

namespace engine {
namespace {

// When a pool ends, what could be made again (decodes) is dropped from its queue, while
// work whose result matters (a photo being written) still runs to its end.
TEST(WorkerPoolTest, EndingDropsQueuedJobsThatMayBeAbandonedAndFinishesTheRest) {
  std::atomic<int> finished{0};
  std::atomic<int> abandonedRan{0};
  auto pool = std::make_unique<WorkerPool>(1);
  WorkerPool* raw = pool.get();
  // Holds the only thread until the pool has begun to end, so everything below is queued.
  raw->Post([raw] {
    while (!raw->Stopping()) std::this_thread::yield();
  });
  for (int i = 0; i < 3; ++i) {
    raw->Post([&] { ++abandonedRan; }, WorkerPool::Job::MayBeAbandoned);
    raw->Post([&] { ++finished; });
  }
  pool.reset();
  EXPECT_EQ(finished.load(), 3);
  EXPECT_EQ(abandonedRan.load(), 0);
}

}  // namespace
}  // namespace engine
