#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/backend/sdl/SdlLargeBlocks.h"

namespace engine {
namespace {

constexpr std::uintptr_t kHugePage = 2u * 1024 * 1024;

// Through SDL's allocator: a big block starts on a huge page, reads as zeros from calloc,
// keeps its bytes when it grows or shrinks across the threshold either way, and a block SDL
// took before the switch is still freed where it came from.
TEST(SdlLargeBlocksTest, BigBlocksAreAlignedMappingsAndKeepTheirBytesThroughRealloc) {
  void* before = SDL_malloc(64);
  UseOwnMappingsForLargeBlocks();
  SDL_free(before);

  constexpr std::size_t big = kOwnMappingBytes + 12345;
  auto* block = static_cast<unsigned char*>(SDL_malloc(big));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kHugePage, 0u);
  block[0] = 7;
  block[big - 1] = 9;

  block = static_cast<unsigned char*>(SDL_realloc(block, big * 2));  // big to bigger
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block[0], 7);
  EXPECT_EQ(block[big - 1], 9);
  block = static_cast<unsigned char*>(SDL_realloc(block, 100));  // big to small
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block[0], 7);
  block[99] = 5;
  block = static_cast<unsigned char*>(SDL_realloc(block, big));  // small stays with malloc
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block[0], 7);
  EXPECT_EQ(block[99], 5);
  SDL_free(block);

  auto* zeros = static_cast<unsigned char*>(SDL_calloc(big / 8, 8));
  ASSERT_NE(zeros, nullptr);
  EXPECT_EQ(zeros[0], 0);
  EXPECT_EQ(zeros[big / 2], 0);
  EXPECT_EQ(zeros[big - 1], 0);
  SDL_free(zeros);
  EXPECT_EQ(SDL_calloc(SIZE_MAX / 2, 4), nullptr);  // the product overflows

  // Many at once: past the table's room they come from malloc, and all free correctly.
  std::vector<void*> many;
  for (int i = 0; i < 140; ++i) many.push_back(SDL_malloc(kOwnMappingBytes));
  for (void* b : many) {
    ASSERT_NE(b, nullptr);
    std::memset(b, 1, 4096);
  }
  for (void* b : many) SDL_free(b);
}

}  // namespace
}  // namespace engine
