#include "engine/platform/FileUri.h"

#include <gtest/gtest.h>

namespace {

TEST(FileUriTest, PercentEncodesWhatAHandlerWouldMisread) {
  struct Case {
    const char* path;
    const char* uri;
  };
  // Encoding goes by UTF-8 byte: 写 becomes %E5%86%99.
  const Case cases[] = {
      {"/home/ami/Pictures/Frillora/photo_1.png", "file:///home/ami/Pictures/Frillora/photo_1.png"},
      {"/tmp/100% cute/a b.png", "file:///tmp/100%25%20cute/a%20b.png"},
      {"/tmp/#1?x.png", "file:///tmp/%231%3Fx.png"},
      {"/tmp/写真.png", "file:///tmp/%E5%86%99%E7%9C%9F.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::FileUri(c.path), c.uri) << c.path;
}

}  // namespace
