// Measuring start-up from outside: with BWK_EXIT_AFTER_FIRST_FRAME=1 the
// tool ends after its first frame, so that its CPU time is its start-up.
#include "app/entry_point.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform_limits.h"
#include "sample_pack_folder.h"
#include "scoped_environment.h"

namespace {

TEST(ExitAfterFirstFrameTest, ToolEndsAfterItsFirstFrameWithoutWritingAnything) {
    SamplePackFolder folder;
    ScopedEnvironment exitAfterFirstFrame("BWK_EXIT_AFTER_FIRST_FRAME", "1");
    // A tool that ran on would be ended by the timer, which the status shows.
    EXPECT_EXIT(
        {
            EndProcessAfter(20);
            std::exit(RunTool() + 10);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_FALSE(std::filesystem::exists("Baggage/Misc/Session.txt"));
    EXPECT_FALSE(std::filesystem::exists("BwkSupplyMaker.ini"));
}

}  // namespace
