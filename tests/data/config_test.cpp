/*
 * Checks that reading the settings file takes both volumes and auto update from [SYSTEM] and the
 * user name from [USER], keeping 160 and 名無し for anything absent, and that the file's path is the
 * test folder's path plus its name.
 */
#include "data/config.h"

#include <gtest/gtest.h>

#include "sample_data.h"
#include "scoped_data_folder.h"
#include "shell/shift_jis_text.h"

namespace {

class ConfigTest : public testing::Test {
protected:
    ScopedDataFolder folder;
    CConfigEX config;
};

TEST_F(ConfigTest, NoFileGivesTheDefaults) {
    config.ReadSettings();
    EXPECT_EQ(config.VolumeBgm(), 160);
    EXPECT_EQ(config.VolumeSe(), 160);
    EXPECT_EQ(config.AutoUpdate(), 160);
    EXPECT_EQ(config.UserName(), ShiftJis("名無し"));
    EXPECT_EQ(config.IniPath(), folder.Path() + "/BwkSupplyMaker.ini");
}

TEST_F(ConfigTest, LongNameIsCutTo255BytesAndMissingSectionKeepsDefaults) {
    // A 300-byte name keeps only its first 255 bytes; with no [SYSTEM] section in the file the
    // three numbers stay at 160.
    folder.WriteFile("BwkSupplyMaker.ini", CrLfLines({"[USER]", "NAME=" + std::string(300, 'n')}));
    config.ReadSettings();
    EXPECT_EQ(config.UserName(), std::string(255, 'n'));
    EXPECT_EQ(config.VolumeBgm(), 160);
    EXPECT_EQ(config.VolumeSe(), 160);
    EXPECT_EQ(config.AutoUpdate(), 160);
}

TEST_F(ConfigTest, ReadsTheSystemSection) {
    folder.WriteFile("BwkSupplyMaker.ini", CrLfLines({"[SYSTEM]", "VOLUME_SE=40"}));
    config.ReadSettings();
    EXPECT_EQ(config.VolumeBgm(), 160);
    EXPECT_EQ(config.VolumeSe(), 40);
    EXPECT_EQ(config.AutoUpdate(), 160);
    EXPECT_EQ(config.UserName(), ShiftJis("名無し"));
}

// AUTO_UPDATE=0 shows that a zero is taken as a value, not as a missing key falling back to 160.
TEST_F(ConfigTest, ReadsEverySetting) {
    folder.WriteFile("BwkSupplyMaker.ini",
                     CrLfLines({"[SYSTEM]", "VOLUME_BGM=10", "VOLUME_SE=20", "AUTO_UPDATE=0",
                                "[USER]", ShiftJis("NAME=ブライア")}));
    config.ReadSettings();
    EXPECT_EQ(config.VolumeBgm(), 10);
    EXPECT_EQ(config.VolumeSe(), 20);
    EXPECT_EQ(config.AutoUpdate(), 0);
    EXPECT_EQ(config.UserName(), ShiftJis("ブライア"));
}

}  // namespace
