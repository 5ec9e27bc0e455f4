#include "data/ek_string.h"

#include <gtest/gtest.h>

namespace {

TEST(EKString, FormatsLongTextWhole) {
    EXPECT_STREQ(ekl::EKString("%s/%d", "Melodies", 7).c_str(), "Melodies/7");
    EXPECT_EQ(ekl::EKString("%s", std::string(600, 'a').c_str()).str(), std::string(600, 'a'));
}

TEST(EKString, ReplacesEveryMatch) {
    ekl::EKString path("Melodies/Note/Melodies.csv");
    path.Replace("Melodies", "Historia");
    EXPECT_STREQ(path.c_str(), "Historia/Note/Historia.csv");
}

TEST(EKString, ReplacementFollowsPerlFormatRules) {
    ekl::EKString text("card 25");
    text.Replace("([0-9]+)", "<$1:%d>", 3);
    EXPECT_STREQ(text.c_str(), "card <25:3>");
}

// Shift-JIS paths go through byte by byte: a trail byte 0x5C (the second
// byte of "表") is no escape, and the rest of the name stays as it was.
TEST(EKString, ReplacesInsideShiftJisPaths) {
    ekl::EKString path("Melodies/\x95\x5C/Melodies.csv");
    path.Replace("Melodies", "Historia");
    EXPECT_EQ(path.str(), "Historia/\x95\x5C/Historia.csv");
}

TEST(EKString, ReplacementKeepsAnUnmatchedText) {
    ekl::EKString path("Book/Note/Cards.csv");
    path.Replace("Melodies", "Historia");
    EXPECT_STREQ(path.c_str(), "Book/Note/Cards.csv");
}

}  // namespace
