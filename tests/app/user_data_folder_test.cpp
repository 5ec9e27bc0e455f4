// The user's data folder is filled from the sample pack before the first
// start and must never lose what the user already has there, above all the
// saved supply database.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "scoped_data_folder.h"
#include "app/user_data_folder.h"
#include "shell/os/os.h"
#include "platform_limits.h"

namespace {

const char kDataBase[] = "Baggage/Misc/SupplyDataBase.csv";
const char kPicture[] = "Book/ui/loading.png";

// Sets or removes an environment variable for the lifetime of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        os::SetEnvironmentValue(name, value);
    }
    ~ScopedEnvironment() { os::SetEnvironmentValue(name_, old_.empty() ? nullptr : old_.c_str()); }

private:
    const char* name_;
    std::string old_;
};

class UserDataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        if (const auto why = WhyNoXdgDataFolder()) GTEST_SKIP() << *why;
        folder.WriteFile(std::string("sample/") + kDataBase, "sample database\r\n");
        folder.WriteFile(std::string("sample/") + kPicture, "sample picture");
    }
    std::string Prepare() { return PrepareUserDataFolder(folder.Path() + "/sample").value_or(""); }
    ScopedDataFolder folder;
};

TEST_F(UserDataFolderTest, FirstRunCopiesThePackIntoTheFolderNamedByXdgOrHome) {
    struct Case {
        const char* name;
        const char* xdgDataHome;  // nullptr: unset
        std::string dataFolder;   // relative to the test folder
    };
    const std::string root = folder.Path();
    const std::string xdg = root + "/xdg";
    const Case cases[] = {
        {"XDG_DATA_HOME set", xdg.c_str(), "xdg/bwk-supply-maker"},
        {"XDG_DATA_HOME unset", nullptr, "home/.local/share/bwk-supply-maker"},
        {"XDG_DATA_HOME empty", "", "home/.local/share/bwk-supply-maker"},
    };
    ScopedEnvironment home("HOME", (root + "/home").c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnvironment dataHome("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(Prepare(), root + "/" + c.dataFolder);
        EXPECT_EQ(folder.ReadFile(c.dataFolder + "/" + kDataBase), "sample database\r\n");
        EXPECT_EQ(folder.ReadFile(c.dataFolder + "/" + kPicture), "sample picture");
    }
}

TEST_F(UserDataFolderTest, FilesAlreadyThereAreKeptAndMissingOnesAdded) {
    ScopedEnvironment dataHome("XDG_DATA_HOME", (folder.Path() + "/xdg").c_str());
    const std::string data = "xdg/bwk-supply-maker/";
    folder.WriteFile(data + kDataBase, "saved by the user\r\n");
    Prepare();
    Prepare();
    EXPECT_EQ(folder.ReadFile(data + kDataBase), "saved by the user\r\n");
    EXPECT_EQ(folder.ReadFile(data + kPicture), "sample picture");
}

// An installed pack links to files it does not hold (the distribution's
// font); the user's folder gets their contents, so it works without them.
TEST_F(UserDataFolderTest, LinkedFilesArriveAsCopiesOfWhatTheyLinkTo) {
    ScopedEnvironment dataHome("XDG_DATA_HOME", (folder.Path() + "/xdg").c_str());
    folder.WriteFile("distribution/font.ttf", "font bytes");
    const std::string link = "sample/Baggage/Font/yasashisa.ttf";
    folder.WriteFile(link, "");
    std::filesystem::remove(folder.Path() + "/" + link);
    std::filesystem::create_symlink(folder.Path() + "/distribution/font.ttf",
                                    folder.Path() + "/" + link);
    Prepare();
    std::filesystem::remove(folder.Path() + "/distribution/font.ttf");
    EXPECT_EQ(folder.ReadFile("xdg/bwk-supply-maker/Baggage/Font/yasashisa.ttf"), "font bytes");
}

TEST_F(UserDataFolderTest, AFolderThatCannotBeMadeIsReported) {
    folder.WriteFile("blocked", "a file where the folder should go");
    ScopedEnvironment dataHome("XDG_DATA_HOME", (folder.Path() + "/blocked").c_str());
    testing::internal::CaptureStderr();
    EXPECT_EQ(PrepareUserDataFolder(folder.Path() + "/sample"), std::nullopt);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot prepare the data folder"),
              std::string::npos);
}

// Without either variable there is no user's folder to take: nothing may
// appear in the working directory instead.
TEST_F(UserDataFolderTest, NeitherHomeNorXdgDataHomeIsRefused) {
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(unset ? "empty" : "unset");
        ScopedEnvironment home("HOME", unset);
        ScopedEnvironment dataHome("XDG_DATA_HOME", unset);
        testing::internal::CaptureStderr();
        EXPECT_EQ(PrepareUserDataFolder(folder.Path() + "/sample"), std::nullopt);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("neither HOME nor XDG_DATA_HOME"),
                  std::string::npos);
        EXPECT_FALSE(folder.Exists(".local"));
        EXPECT_FALSE(folder.Exists("bwk-supply-maker"));
    }
}

// A build tree has the pack beside the program; an installed program finds
// it in the configured data folder.
TEST(FindSamplePackTest, LooksBesideTheProgramFirstThenInTheInstalledFolder) {
    if (const auto why = WhyNoPosixFileModes()) GTEST_SKIP() << *why;
    struct Case {
        const char* name;
        std::vector<std::string> packs;  // folders made, relative to the test folder
        const char* executable;          // run as this path, relative to the test folder
        const char* expected;            // relative to the test folder; nullptr: none
    };
    const Case cases[] = {
        {"build tree", {"build/sample-data", "share/sample-data"}, "build/program",
         "build/sample-data"},
        {"installed", {"share/sample-data"}, "bin/program", "share/sample-data"},
        {"linked program, build tree", {"build/sample-data"}, "bin/link-to-build",
         "build/sample-data"},
        {"no pack", {}, "bin/program", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedDataFolder folder;
        const std::string root = std::filesystem::canonical(folder.Path()).string() + "/";
        folder.WriteFile("build/program", "");
        folder.WriteFile("bin/program", "");
        std::filesystem::create_symlink(root + "build/program", root + "bin/link-to-build");
        for (const std::string& pack : c.packs) std::filesystem::create_directories(root + pack);
        std::optional<std::string> expected;
        if (c.expected) expected = root + c.expected;
        EXPECT_EQ(FindSamplePack(root + c.executable, root + "share/sample-data"), expected);
    }
}

}  // namespace
