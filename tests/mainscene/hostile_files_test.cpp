// Files that fight back, through the whole program on a copy of the sample
// pack: a save that the disk refuses, a database that is a folder, a card
// master line of 10,000 bytes, names of invalid Shift-JIS bytes, missing
// pictures and a missing font. The tool gives its message where it has one,
// runs on otherwise, and loses nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "data/card_catalogue.h"
#include "data/supply_database.h"
#include "display/image_manager.h"
#include "display/scene_holder.h"
#include "mainscene/sequence_main.h"
#include "program_under_test.h"
#include "sample_data.h"
#include "sample_pack_folder.h"
#include "shell/kit/kit_draw.h"
#include "shell/shift_jis_text.h"

namespace {

const char kCardMaster[] = "Melodies/Note/CardDataMaster.csv";

struct Point {
    int x, y;
};
constexpr Point kGenerate{574, 185}, kSave{776, 484}, kReflect{282, 171}, kAway{1000, 10};
constexpr int kStripY = 370;
int SlotCentreX(int slot) { return 246 + 45 * slot; }

CSupplyData Supply(const std::string& name, int firstCard) {
    CSupplyData supply;
    supply.name = name;
    for (int slot = 0; slot < 10; ++slot) supply.cards[slot] = static_cast<int16_t>(firstCard + slot);
    return supply;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class HostileFilesTest : public ::testing::Test {
protected:
    void WriteDataBase(const std::vector<CSupplyData>& supplies) {
        folder.WriteFile(kSupplyDataBasePath, FormatSupplyDataBase(supplies));
    }
    void Start() {
        program = std::make_unique<ProgramUnderTest>();
        ASSERT_TRUE(program->started());
        ASSERT_TRUE(program->Step());
    }
    Sequence_Main& scene() { return static_cast<Sequence_Main&>(*SceneHolder().currentScene); }
    void Click(Point point) {
        program->ClickAt(point.x, point.y);
        program->MoveMouse(kAway.x, kAway.y);
        ASSERT_TRUE(program->Step());
    }
    // Hovers every slot of the strip (the preview), opens the picker and
    // scrolls it, generates and reflects: every drawing path of the screen.
    void WorkTheScreen() {
        for (int slot = 0; slot < 10; ++slot) {
            program->MoveMouse(SlotCentreX(slot), kStripY);
            for (int frame = 0; frame < 8; ++frame) ASSERT_TRUE(program->Step());
        }
        Click({SlotCentreX(9), kStripY});
        for (int notch = 0; notch < 6; ++notch) {
            kit::testing::PushWheel(-1.0f);
            ASSERT_TRUE(program->Step());
        }
        program->MoveMouse(500, 250);
        for (int frame = 0; frame < 20; ++frame) ASSERT_TRUE(program->Step());
        kit::testing::PushMouseButton(kit::kMouseRight, true);
        ASSERT_TRUE(program->Step());
        kit::testing::PushMouseButton(kit::kMouseRight, false);
        ASSERT_TRUE(program->Step());
        Click(kGenerate);
        Click(kReflect);
    }
    uint32_t CanvasPixel(int x, int y) {
        kit::SetDrawTarget(program->gameManager().canvas);
        return kit::testing::ReadPixel(x, y);
    }

    SamplePackFolder folder;
    std::unique_ptr<ProgramUnderTest> program;
};

// ---- A save that the disk refuses ---------------------------------------

// A way to make the database's folder refuse the save, where the old file
// then is, and the way back.
struct Refusal {
    const char* name;
    std::function<void()> refuse;
    std::function<void()> allow;
    const char* oldFilePath;
    bool onlyPermissions;  // the superuser writes anyway
};

const Refusal kRefusals[] = {
    {"FolderReplacedByAFile",
     [] {
         ASSERT_EQ(std::rename("Baggage/Misc", "Baggage/Misc.kept"), 0);
         std::FILE* file = std::fopen("Baggage/Misc", "w");
         ASSERT_NE(file, nullptr);
         std::fclose(file);
     },
     [] {
         ASSERT_EQ(std::remove("Baggage/Misc"), 0);
         ASSERT_EQ(std::rename("Baggage/Misc.kept", "Baggage/Misc"), 0);
     },
     "Baggage/Misc.kept/SupplyDataBase.csv", false},
    {"ReadOnlyFolder", [] { ASSERT_EQ(chmod("Baggage/Misc", 0555), 0); },
     [] { ASSERT_EQ(chmod("Baggage/Misc", 0755), 0); }, kSupplyDataBasePath, true},
    {"ReadOnlyFile", [] { ASSERT_EQ(chmod(kSupplyDataBasePath, 0444), 0); },
     [] { ASSERT_EQ(chmod(kSupplyDataBasePath, 0644), 0); }, kSupplyDataBasePath, true},
};

class RefusedSaveTest : public HostileFilesTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedSaveTest, ShowsTheMessageKeepsTheOldFileAndTheEditsForTheNextSave) {
    const Refusal& refusal = GetParam();
    if (refusal.onlyPermissions && geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    WriteDataBase({Supply("A", 18), Supply("B", 28)});
    const std::string oldFile = folder.ReadFile(kSupplyDataBasePath);
    Start();
    Click(kGenerate);
    Click(kReflect);
    const std::vector<CSupplyData> edited = scene().supplyList;

    refusal.refuse();
    testing::internal::CaptureStderr();
    Click(kSave);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Contains(messages, u8"サプライデータの保存に失敗しました。"));
    EXPECT_EQ(scene().savedMessageTimer, 0);
    EXPECT_EQ(scene().supplyList, edited);
    refusal.allow();
    EXPECT_EQ(folder.ReadFile(kSupplyDataBasePath), oldFile);

    Click(kSave);
    EXPECT_GT(scene().savedMessageTimer, 0);
    EXPECT_EQ(folder.ReadFile(kSupplyDataBasePath), FormatSupplyDataBase(edited));
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedSaveTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A database that is a folder ----------------------------------------

TEST_F(HostileFilesTest, DataBaseThatIsAFolderEndsTheStartWithTheMessageAndStaysAsItWas) {
    ASSERT_EQ(std::remove(kSupplyDataBasePath), 0);
    folder.WriteFile(std::string(kSupplyDataBasePath) + "/inside.txt", "kept");
    EXPECT_EXIT(
        {
            ProgramUnderTest started;
            std::exit(0);
        },
        testing::ExitedWithCode(255),
        u8"ERROR with opening file:Baggage/Misc/SupplyDataBase\\.csv(.|\n)*"
        u8"ファイルが見つかりません");
    EXPECT_EQ(folder.ReadFile(std::string(kSupplyDataBasePath) + "/inside.txt"), "kept");
}

// ---- A card master line of 10,000 bytes ---------------------------------

// The line of card 60 with a name of 5,000 double-byte characters: it is
// read in pieces of at most 1023 bytes, the first of which has too few
// fields, so the table ends before card 60. Supplies that hold the cards
// from 60 on still show, generate and save without them.
TEST_F(HostileFilesTest, CardMasterLineOf10000BytesEndsTheTableAndTheToolRunsOn) {
    std::string master = folder.ReadFile(kCardMaster);
    const size_t line = master.find("\r\n60,");
    ASSERT_NE(line, std::string::npos);
    const size_t nameStart = line + 5;
    const size_t nameEnd = master.find(',', nameStart);
    std::string longName;
    for (int character = 0; character < 5000; ++character) longName += ShiftJis("カ");
    master.replace(nameStart, nameEnd - nameStart, longName);
    folder.WriteFile(kCardMaster, master);
    WriteDataBase({Supply("Beyond", 60), Supply("Within", 18)});
    const std::string dataBase = folder.ReadFile(kSupplyDataBasePath);

    Start();
    EXPECT_EQ(cardCount(), 59);
    EXPECT_EQ(scene().editSupply, Supply("Beyond", 60));
    WorkTheScreen();
    scene().supplyList[0] = Supply("Beyond", 60);
    Click(kSave);
    EXPECT_EQ(folder.ReadFile(kSupplyDataBasePath), dataBase);
}

// ---- Names of invalid Shift-JIS bytes -----------------------------------

TEST_F(HostileFilesTest, NamesOfInvalidShiftJisBytesLoadDrawAndSaveBackUnchanged) {
    const std::vector<std::string> names = {
        "\x83",                  // a lead byte without its trail byte
        "\xFF\xFE\xFD\x80\xA0",  // bytes that start no character
        "\x81\x20\x81",          // a lead byte before a blank
        "\x85\x40\xEB\x40",      // double-byte codes with no character
        "\x83\x5C\x5C",          // a trail byte 0x5C, then a backslash
    };
    std::vector<CSupplyData> supplies;
    for (size_t index = 0; index < names.size(); ++index) {
        supplies.push_back(Supply(names[index], 18 + static_cast<int>(index)));
    }
    WriteDataBase(supplies);
    const std::string dataBase = folder.ReadFile(kSupplyDataBasePath);

    Start();
    EXPECT_EQ(scene().supplyList, supplies);
    WorkTheScreen();
    scene().supplyList[0] = supplies[0];
    Click(kSave);
    EXPECT_EQ(folder.ReadFile(kSupplyDataBasePath), dataBase);
}

// ---- Missing pictures and a missing font --------------------------------

// The strip picture of card 18 is gone: its slot shows what a slot without a
// card shows.
TEST_F(HostileFilesTest, MissingPictureIsDrawnAsNothing) {
    ASSERT_EQ(std::remove("Holster/Card/c018.png"), 0);
    ASSERT_EQ(std::remove("Book/Card/c018.png"), 0);
    WriteDataBase({Supply("A", 18)});
    Start();
    EXPECT_EQ(ImageManager().holsterImages[FindCard(18)->imageNumber], -1);
    WorkTheScreen();
    program->MoveMouse(kAway.x, kAway.y);

    const auto slotPixelWith = [&](int16_t card) {
        scene().editSupply.cards[0] = card;
        EXPECT_TRUE(program->Step());
        return CanvasPixel(SlotCentreX(0), kStripY);
    };
    const uint32_t missing = slotPixelWith(18);
    EXPECT_EQ(missing, slotPixelWith(0));
    EXPECT_NE(missing, slotPixelWith(19));
}

TEST_F(HostileFilesTest, MissingFontShowsTheMessageAndTheToolRuns) {
    ASSERT_EQ(std::remove("Baggage/Font/yasashisa.ttf"), 0);
    WriteDataBase({Supply("A", 18), Supply("B", 28)});
    testing::internal::CaptureStderr();
    Start();
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Contains(messages,
                         u8"フォントデータの読み込みに失敗しました：\nBaggage/Font/yasashisa.ttf"));
    WorkTheScreen();
    Click(kSave);
    for (int frame = 0; frame < 60; ++frame) ASSERT_TRUE(program->Step());
    EXPECT_EQ(folder.ReadFile(kSupplyDataBasePath), FormatSupplyDataBase(scene().supplyList));
}

}  // namespace
