/*
 * Runs a table of texts through placeholder replacement and compares the results, with the text
 * itself as the failure message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Placeholders.h"

namespace enginetest {
namespace {

TEST(PlaceholdersTest, FillsNumberedPlaceholdersAndKeepsEveryOtherBraceAsWritten) {
  struct Case {
    const char* text;
    std::vector<std::string> values;
    const char* expected;
  };
  // Only digits directly between braces count, so a space or a sign leaves the text alone. In
  // {{0}} the inner part is replaced and the outer braces stay, {00} is read as index 0, and a
  // number too long for an integer must not wrap round to a valid index.
  const Case cases[] = {
      {"pays {0} times", {"3 or 5"}, "pays 3 or 5 times"},
      {"{0}{0} and {1}", {"a", "b"}, "aa and b"},
      {"no placeholder", {"x"}, "no placeholder"},
      {"{1} has no value", {"x"}, "{1} has no value"},
      {"{0} with nothing", {}, "{0} with nothing"},
      {"stray { and } and {}", {"x"}, "stray { and } and {}"},
      {"{x} {-0} { 0} {0 }", {"v"}, "{x} {-0} { 0} {0 }"},
      {"{{0}}", {"v"}, "{v}"},
      {"ends with {", {"v"}, "ends with {"},
      {"ends with {0", {"v"}, "ends with {0"},
      {"{99999999999999999999999}", {"v"}, "{99999999999999999999999}"},
      {"{00}", {"v"}, "v"},
      {"{0}", {"{0}{1}"}, "{0}{1}"},  // a value is inserted, never scanned again
      {"タップで{0}倍", {"3か5"}, "タップで3か5倍"},
      {"", {"v"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::ReplacePlaceholders(c.text, c.values), c.expected) << c.text;
}

}  // namespace
}  // namespace enginetest
