#include "engine/core/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using Map = OrderedMap<std::string, std::string>;

std::vector<std::string> KeysOf(const Map& map) { return map.Keys(); }

TEST(OrderedMapTest, RemovedSlotIsReusedLastFreedFirst) {
  // The order the .NET dictionary gives: a removed key's slot takes the next new key.
  Map map;
  for (auto key : {"in", "bo", "sk", "ha", "ey_0"}) map.Set(key, std::string(key) + "_v");
  map.Remove("bo");
  map.Remove("sk");
  map.Add("x", "1");  // fills sk's slot (freed last)
  map.Add("y", "2");  // fills bo's slot
  EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"in", "y", "x", "ha", "ey_0"}));
  EXPECT_EQ(map.SlotCount(), 5u);
}

TEST(OrderedMapTest, SetKeepsSlotAndCountsVersion) {
  Map map;
  map.Set("a", "1");
  map.Set("b", "2");
  map.Set("a", "3");
  EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(*map.Find("a"), "3");
  EXPECT_EQ(map.Version(), 3);
  EXPECT_FALSE(map.Add("a", "4"));
  EXPECT_EQ(*map.Find("a"), "3");
  EXPECT_FALSE(map.Remove("missing"));
  EXPECT_EQ(map.Find("missing"), nullptr);
}

TEST(OrderedMapTest, EqualityFollowsOrder) {
  Map ab{{"a", "1"}, {"b", "2"}};
  Map ba{{"b", "2"}, {"a", "1"}};
  EXPECT_FALSE(ab == ba);
  EXPECT_TRUE(ab == (Map{{"a", "1"}, {"b", "2"}}));
}

}  // namespace
}  // namespace engine
