#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/platform/ProcessEnd.h"
#include "engine/render/WorkerPool.h"

namespace engine {
namespace {

// Ending without the teardown still finishes the background work that must finish (a
// photo being written), and ends with the status asked for.
TEST(ProcessEndDeathTest, EndsWithTheStatusAfterTheWorkThatMustFinish) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::filesystem::path written = std::filesystem::path(testing::TempDir()) / "process-end-photo.txt";
  std::filesystem::remove(written);
  EXPECT_EXIT(
      {
        WorkerPool::Shared().Post([written] {
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
          std::ofstream(written) << "kept";
        });
        EndProcessWithoutTeardown(3);
      },
      testing::ExitedWithCode(3), "");
  std::ifstream in(written);
  std::string text;
  in >> text;
  EXPECT_EQ(text, "kept");
  std::filesystem::remove(written);
}

}  // namespace
}  // namespace engine
