// The pictures folder: what xdg-user-dir names, unless it names the home
// folder itself (no pictures folder set) or is not there.
#include "data/pictures_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "parameter_names.h"
#include "platform_limits.h"
#include "scoped_environment.h"
#include "temporary_folder.h"

namespace {

struct Case {
    const char* name;
    const char* answer;    // what a stand-in xdg-user-dir prints; nullptr: none on PATH
    const char* expected;  // under the test folder
};

class PicturesFolderTest : public testing::TestWithParam<Case> {
protected:
    // A stand-in xdg-user-dir in bin/ that prints the answer, HOME at home/.
    void SetUp() override {
        if (const auto why = WhyNoXdgPicturesFolder()) GTEST_SKIP() << *why;
        const Case& row = GetParam();
        if (row.answer) {
            folder.WriteFile(
                "bin/xdg-user-dir",
                "#!/bin/sh\n[ \"$1\" = PICTURES ] || exit 1\necho \"" + Under(row.answer) + "\"\n");
            chmod((folder.Path() + "/bin/xdg-user-dir").c_str(), 0755);
        }
    }
    std::string Under(const std::string& relative) const { return folder.Path() + "/" + relative; }

    TemporaryFolder folder;
};

TEST_P(PicturesFolderTest, NamesTheExpectedFolder) {
    ScopedEnvironment path("PATH", Under("bin").c_str());
    ScopedEnvironment home("HOME", Under("home").c_str());
    EXPECT_EQ(PicturesFolderPath(), Under(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Answers, PicturesFolderTest,
                         testing::Values(Case{"XdgFolder", "home/Bilder", "home/Bilder"},
                                         Case{"XdgHomeMeansUnset", "home", "home/Pictures"},
                                         Case{"XdgHomeWithSlash", "home/", "home/Pictures"},
                                         Case{"NoXdgUserDir", nullptr, "home/Pictures"}),
                         RowName());

TEST(PicturesFolderWithoutHomeTest, IsUnknown) {
    if (const auto why = WhyNoXdgPicturesFolder()) GTEST_SKIP() << *why;
    TemporaryFolder folder;
    ScopedEnvironment path("PATH", folder.Path().c_str());
    ScopedEnvironment home("HOME", nullptr);
    EXPECT_EQ(PicturesFolderPath(), std::nullopt);
}

}  // namespace
