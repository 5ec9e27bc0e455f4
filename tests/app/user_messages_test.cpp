// What the user is told when the data folder is not what it should be: the
// whole program started on a spoiled copy of the sample pack. A fatal problem
// ends the start with one message that names the file (status 255, nothing
// written); a recoverable one names it too and the tool runs on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/supply_database.h"
#include "mainscene/sequence_main.h"
#include "parameter_names.h"
#include "platform_limits.h"
#include "program_under_test.h"
#include "screen_layout.h"

namespace {

const char kCardMaster[] = "Melodies/Note/CardDataMaster.csv";
const char kFont[] = "Baggage/Font/yasashisa.ttf";
const char kPicture[] = "Book/Card/c020.png";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

void CutToHalf(SamplePackFolder& folder, const char* path) {
    const std::string bytes = folder.ReadFile(path);
    folder.WriteFile(path, bytes.substr(0, bytes.size() / 2));
}

// The parts appear in this order; "@" stands for the data folder's full path,
// or for any one-line text when folder is empty (a Windows death test runs in
// a new process, which makes a folder of its own). Windows writes full paths
// with backslashes.
bool SaysInOrder(const std::string& messages, const std::vector<std::string>& parts,
                 const std::string& folder) {
    size_t at = 0;
    for (std::string part : parts) {
#ifdef _WIN32
        if (part.find('@') != std::string::npos) part = Replaced(part, "/", "\\");
#endif
        if (!folder.empty()) part = Replaced(part, "@", folder);
        std::vector<std::string> pieces{""};
        for (const char character : part) {
            if (character == '@') pieces.emplace_back();
            else pieces.back() += character;
        }
        size_t cursor = at;
        for (size_t index = 0; index < pieces.size(); ++index) {
            const size_t found = messages.find(pieces[index], cursor);
            if (found == std::string::npos) return false;
            const bool anyFolderBefore = index > 0 && !pieces[index - 1].empty();
            if (anyFolderBefore && messages.find('\n', cursor) < found) return false;
            if (index == 0) at = found + 1;
            cursor = found + pieces[index].size();
        }
    }
    return true;
}

// Everything on stderr is one message box's text.
bool IsOneMessage(const std::string& messages) {
    return messages.rfind("ERROR: ", 0) == 0 && messages.find("ERROR: ", 1) == std::string::npos;
}

std::string FullPathOf(const SamplePackFolder& folder) {
    return std::filesystem::canonical(folder.Path()).string();
}

// ---- Problems met at start ----------------------------------------------

// A fatal problem is told in one message, the only one of the start.
struct StartCase {
    const char* name;
    std::function<void(SamplePackFolder&)> spoil;
    int status;  // 255: the start ends with the message; 0: the tool runs on
    std::vector<std::string> says;
};

const StartCase kStartCases[] = {
    {"MissingFilesListedTogether",
     [](SamplePackFolder&) {
         std::remove(kCardMaster);
         std::remove(kSupplyDataBasePath);
         std::remove(kFont);
     },
     255,
     {u8"ERROR: データが見つかりません。", u8"探したフォルダ: @\n",
      "@/Melodies/Note/CardDataMaster.csv", "@/Historia/Note/CardDataMaster.csv",
      "@/Baggage/Misc/SupplyDataBase.csv", "@/Baggage/Font/yasashisa.ttf", "--data-dir",
      "--user-data"}},
    {"CardMasterMissingNamesItsFallback",
     [](SamplePackFolder&) { std::remove(kCardMaster); },
     255,
     {u8"ERROR: データが見つかりません。", "@/Melodies/Note/CardDataMaster.csv",
      "@/Historia/Note/CardDataMaster.csv"}},
    {"CardMasterOfBinaryGarbage",
     [](SamplePackFolder& folder) {
         std::string garbage;
         for (int index = 0; index < 4000; ++index) garbage += static_cast<char>(index * 131 + 7);
         folder.WriteFile(kCardMaster, garbage);
     },
     255,
     {"ERROR: ", kCardMaster}},
    {"CardMasterOfCrOnlyLines",
     [](SamplePackFolder& folder) {
         folder.WriteFile(kCardMaster, Replaced(folder.ReadFile(kCardMaster), "\r\n", "\r"));
     },
     255,
     {u8"ERROR: カードデータが1枚もありません:Melodies/Note/CardDataMaster.csv",
      u8"見出しの2行が見つかりません", "CR LF"}},
    {"CardMasterOfLfOnlyLines",
     [](SamplePackFolder& folder) {
         folder.WriteFile(kCardMaster, Replaced(folder.ReadFile(kCardMaster), "\r\n", "\n"));
     },
     255,
     {"ERROR: ", kCardMaster, "CR LF"}},
    {"CardMasterOfHeadersOnly",
     [](SamplePackFolder& folder) {
         const std::string master = folder.ReadFile(kCardMaster);
         folder.WriteFile(kCardMaster,
                          master.substr(0, master.find("\r\n", master.find("\r\n") + 2) + 2));
     },
     255,
     {u8"ERROR: カードデータが1枚もありません:Melodies/Note/CardDataMaster.csv",
      u8"見出しの2行の後にカードの行がありません"}},
    {"CardMasterWhoseFirstRowIsShort",
     [](SamplePackFolder& folder) {
         folder.WriteFile(kCardMaster, "CardDataMaster\r\nNo,Name\r\n1,a,b\r\n");
     },
     255,
     {u8"ERROR: カードデータが1枚もありません:Melodies/Note/CardDataMaster.csv",
      u8"3行目の項目は3個です（15個必要です）"}},
    {"FontCutToHalf",
     [](SamplePackFolder& folder) { CutToHalf(folder, kFont); },
     0,
     {u8"ERROR: フォントデータの読み込みに失敗しました：\nBaggage/Font/yasashisa.ttf",
      u8"文字を描けないフォントです", u8"代わりに"}},
    {"PictureCutToHalf",
     [](SamplePackFolder& folder) { CutToHalf(folder, kPicture); },
     0,
     {"bwk-supply-maker: the picture Book/Card/c020.png cannot be used"}},
};

class StartMessageTest : public testing::TestWithParam<StartCase> {
protected:
    SamplePackProgram program{SamplePackProgram::kStartLater};
};

TEST_P(StartMessageTest, NamesTheFileAndEndsOrRunsOn) {
    const StartCase& row = GetParam();
    row.spoil(program.folder());
    const std::string dataBase = program.folder().ReadFile(kSupplyDataBasePath);
#ifdef _WIN32
    const std::string folder;
#else
    const std::string folder = FullPathOf(program.folder());
#endif
    EXPECT_EXIT(
        {
            const bool started = program.Start() && program->Step();
            program.Stop();  // ends the kit, so that a leak check at exit finds nothing open
            std::exit(started ? 0 : 1);
        },
        testing::ExitedWithCode(row.status), testing::Truly([&](const std::string& messages) {
            return SaysInOrder(messages, row.says, folder) &&
                   (row.status != 255 || IsOneMessage(messages));
        }));
    EXPECT_EQ(program.folder().ReadFile(kSupplyDataBasePath), dataBase);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartMessageTest, testing::ValuesIn(kStartCases), RowName());

// ---- A save that fails ---------------------------------------------------

struct SaveCase {
    const char* name;
    std::function<void()> refuse;
    bool onlyPermissions;  // the superuser is not refused
    std::vector<std::string> says;
};

const SaveCase kSaveCases[] = {
    {"FolderInTheWay",
     [] {
         ASSERT_EQ(std::remove(kSupplyDataBasePath), 0);
         ASSERT_TRUE(std::filesystem::create_directory(kSupplyDataBasePath));
     },
     false,
     {u8"ERROR: サプライデータの保存に失敗しました。\n",
#ifdef _WIN32
      "@/Baggage/Misc/SupplyDataBase.csv: "}},  // the reason is the system's own text
#else
      "@/Baggage/Misc/SupplyDataBase.csv: Is a directory\n"}},
#endif
    {"ReadOnlyFolder",
     [] { ASSERT_EQ(chmod("Baggage/Misc", 0555), 0); },
     true,
     {u8"ERROR: サプライデータの保存に失敗しました。\n", "@/Baggage/Misc: Permission denied\n"}},
    {"ReadOnlyFile",
     [] { ASSERT_EQ(chmod(kSupplyDataBasePath, 0444), 0); },
     true,
     {u8"ERROR: サプライデータの保存に失敗しました。\n",
      "@/Baggage/Misc/SupplyDataBase.csv: Permission denied\n"}},
};

class SaveMessageTest : public testing::TestWithParam<SaveCase> {};

TEST_P(SaveMessageTest, NamesThePathAndTheReasonAndTheToolRunsOn) {
    const SaveCase& row = GetParam();
    if (auto why = WhyPermissionsDoNotBind(); row.onlyPermissions && why) GTEST_SKIP() << *why;
    SamplePackProgram program;
    ASSERT_TRUE(program->Step());
    row.refuse();
    testing::internal::CaptureStderr();
    program->ClickAt(layout::kSaveButton.x, layout::kSaveButton.y);
    ASSERT_TRUE(program->Step(2));
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(SaysInOrder(messages, row.says, FullPathOf(program.folder()))) << messages;
    EXPECT_EQ(program->scene().savedMessageTimer, 0);
    chmod("Baggage/Misc", 0755);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveMessageTest, testing::ValuesIn(kSaveCases), RowName());

}  // namespace
