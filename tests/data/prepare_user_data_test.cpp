// scripts/prepare-user-data.sh, which fills the user's data folder from the
// sample pack before the first start and must never overwrite what the user
// already has there, above all the saved supply database.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "scoped_data_folder.h"

namespace {

const char kDataBase[] = "Baggage/Misc/SupplyDataBase.csv";
const char kPicture[] = "Book/ui/loading.png";

std::string ScriptPath() {
    const char* scripts = std::getenv("BWK_SCRIPTS");
    return scripts ? std::string(scripts) + "/prepare-user-data.sh" : "";
}

// Runs the script on folder/sample with the environment settings given as
// "NAME=value" words (or "-u NAME" to remove one); returns its stdout.
std::string Prepare(const ScopedDataFolder& folder, const std::string& environment) {
    const std::string command =
        "env " + environment + " sh '" + ScriptPath() + "' '" + folder.Path() + "/sample'";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

class PrepareUserDataTest : public testing::Test {
protected:
    void SetUp() override {
        if (ScriptPath().empty()) GTEST_SKIP() << "BWK_SCRIPTS is not set";
        folder.WriteFile(std::string("sample/") + kDataBase, "sample database\r\n");
        folder.WriteFile(std::string("sample/") + kPicture, "sample picture");
    }

    ScopedDataFolder folder;
};

TEST_F(PrepareUserDataTest, FirstRunCopiesThePackIntoTheDataFolder) {
    struct Case {
        const char* name;
        std::string environment;
        std::string dataFolder;  // relative to the test folder
    };
    const std::string root = folder.Path();
    const Case cases[] = {
        {"XDG_DATA_HOME set", "XDG_DATA_HOME=" + root + "/xdg", "xdg/bwk-supply-maker"},
        {"XDG_DATA_HOME unset", "-u XDG_DATA_HOME HOME=" + root + "/home",
         "home/.local/share/bwk-supply-maker"},
        {"XDG_DATA_HOME empty", "XDG_DATA_HOME= HOME=" + root + "/empty",
         "empty/.local/share/bwk-supply-maker"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Prepare(folder, c.environment), root + "/" + c.dataFolder + "\n");
        EXPECT_EQ(folder.ReadFile(c.dataFolder + "/" + kDataBase), "sample database\r\n");
        EXPECT_EQ(folder.ReadFile(c.dataFolder + "/" + kPicture), "sample picture");
    }
}

TEST_F(PrepareUserDataTest, FilesAlreadyThereAreKeptAndMissingOnesAdded) {
    const std::string data = "xdg/bwk-supply-maker/";
    folder.WriteFile(data + kDataBase, "saved by the user\r\n");
    Prepare(folder, "XDG_DATA_HOME=" + folder.Path() + "/xdg");
    Prepare(folder, "XDG_DATA_HOME=" + folder.Path() + "/xdg");
    EXPECT_EQ(folder.ReadFile(data + kDataBase), "saved by the user\r\n");
    EXPECT_EQ(folder.ReadFile(data + kPicture), "sample picture");
}

}  // namespace
