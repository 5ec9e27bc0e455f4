/*
 * Tests the shell's message helpers. FormatString builds printf-style text of any length, ErrorBox
 * writes "ERROR: " plus the formatted message and a newline to stderr as UTF-8 and returns -1, and
 * ErrorExit writes the same kind of message and ends the process with status 255.
 */
#include "shell/error_message.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "shell/shift_jis_text.h"

namespace {

TEST(FormatStringTest, KeepsLongTextWhole) {
    const std::string text = FormatString("%s.", std::string(5000, 'x').c_str());
    EXPECT_EQ(text, std::string(5000, 'x') + ".");
    EXPECT_EQ(FormatString("%s - Ver %0.3f", "BRIARWICK Supply Maker", 1.01),
              "BRIARWICK Supply Maker - Ver 1.010");
}

TEST(ErrorMessageTest, ErrorBoxWritesTheMessageAsUtf8AndReturnsMinusOne) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ErrorBox(ShiftJisFormat("ファイルが見つかりません:%s"), "a.csv"), -1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), u8"ERROR: ファイルが見つかりません:a.csv\n");
}

TEST(ErrorMessageDeathTest, ErrorExitEndsWithStatus255) {
    // The third argument of EXPECT_EXIT is a regular expression matched against the child's
    // stderr.
    EXPECT_EXIT(ErrorExit("broken %d", 7), ::testing::ExitedWithCode(255), "ERROR: broken 7");
}

}  // namespace
