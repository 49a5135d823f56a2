/*
 * Covers the text helpers: number formatting and strict parsing, placeholder filling, splitting,
 * and UTF-8 handling. Most cases sit at an edge, such as the first number to need an exponent or
 * the first to overflow an int.
 */
#include "platform/core/text.h"

#include <gmock/gmock.h>

namespace velkor {
namespace {

TEST(Text, FormatsNumbers) {
  const std::pair<float, const char*> cases[] = {
      {1, "1"}, {0.5f, "0.5"}, {-0.0f, "0"}, {1234567, "1234567"}, {12345678, "1.234568E+07"}};
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(FormatNumber(number), text);
  }
  EXPECT_EQ(FormatFixed(3, 2), "3.00");
  // The nearest float to 1.005 lies slightly below it, so rounding its exact binary value would
  // give 1.00. A value that rounds to zero also loses its minus sign.
  EXPECT_EQ(FormatFixed(1.005f, 2), "1.01");
  EXPECT_EQ(FormatFixed(-0.0001f, 3), "0.000");
}

TEST(Text, ParsesWholeNumbersOnly) {
  EXPECT_EQ(ParseInt(" +12\r"), 12);
  EXPECT_EQ(ParseFloat("1.234568E+07"), 12345680.0f);
  for (const char* bad : {"", "12x", "1.5", "+-1", "2147483648"}) {
    EXPECT_FALSE(ParseInt(bad)) << bad;
  }
}

TEST(Text, FillsPlaceholdersOnce) {
  // The "{1}" brought in by argument 0 is not filled again. Doubled braces become single, and
  // "{2}" without an argument and the lone brace stay as they are.
  EXPECT_EQ(FillPlaceholders("{1}/{0} {{0}} {2} {", {"{1}", "b"}), "b/{1} {0} {2} {");
}

TEST(Text, SplitKeepsEmptyPieces) {
  EXPECT_THAT(Split(",a,,", ','), testing::ElementsAre("", "a", "", ""));
}

TEST(Text, AByteOrderMarkGoesOnlyWhenSomethingFollowsIt) {
  // The first literal is split before "a" because a hex escape would otherwise take that letter as
  // another digit.
  const std::pair<std::string_view, std::string_view> cases[] = {{"\xEF\xBB\xBF"
                                                                  "a",
                                                                  "a"},
                                                                 {"\xEF\xBB\xBF", "\xEF\xBB\xBF"},
                                                                 {"a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
                                                                 {"", ""}};
  for (const auto& [text, kept] : cases) {
    EXPECT_EQ(WithoutByteOrderMark(text), kept) << text;
  }
}

TEST(Text, InvalidBytesBecomeReplacementCharacters) {
  EXPECT_EQ(CountCharacters("a海"), 2);
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("海\xff!")), "海\uFFFD!");
}

}  // namespace
}  // namespace velkor
