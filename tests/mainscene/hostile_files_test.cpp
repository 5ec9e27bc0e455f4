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
#include "mainscene/sequence_main.h"
#include "parameter_names.h"
#include "program_under_test.h"
#include "sample_data.h"
#include "screen_layout.h"
#include "shell/kit/kit_encoding.h"
#include "shell/kit/kit_draw.h"
#include "shell/shift_jis_text.h"

namespace {

using namespace layout;

const char kCardMaster[] = "Melodies/Note/CardDataMaster.csv";

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class HostileFilesTest : public ::testing::Test {
protected:
    void Start() {
        ASSERT_TRUE(program.Start());
        ASSERT_TRUE(program->Step());
    }
    Sequence_Main& scene() { return program->scene(); }
    void Click(Point point) {
        program->ClickAt(point.x, point.y);
        program->MoveMouse(kNowhere.x, kNowhere.y);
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
        Click(kGenerateButton);
        Click(kReflectButton);
    }

    SamplePackProgram program{SamplePackProgram::kStartLater};
    SamplePackFolder& folder = program.folder();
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

void PrintTo(const Refusal& row, std::ostream* out) { *out << row.name; }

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
    program.WriteSupplies({Supply("A", 18), Supply("B", 28)});
    const std::string oldFile = folder.ReadFile(kSupplyDataBasePath);
    Start();
    Click(kGenerateButton);
    Click(kReflectButton);
    const std::vector<CSupplyData> edited = scene().supplyList;

    refusal.refuse();
    testing::internal::CaptureStderr();
    Click(kSaveButton);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Contains(messages, u8"サプライデータの保存に失敗しました。"));
    EXPECT_EQ(scene().savedMessageTimer, 0);
    EXPECT_EQ(scene().supplyList, edited);
    refusal.allow();
    EXPECT_EQ(folder.ReadFile(kSupplyDataBasePath), oldFile);

    Click(kSaveButton);
    EXPECT_GT(scene().savedMessageTimer, 0);
    EXPECT_EQ(folder.ReadFile(kSupplyDataBasePath), FormatSupplyDataBase(edited));
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedSaveTest, ::testing::ValuesIn(kRefusals),
                         RowName());

// ---- A database that is a folder ----------------------------------------

TEST_F(HostileFilesTest, DataBaseThatIsAFolderEndsTheStartWithTheMessageAndStaysAsItWas) {
    ASSERT_EQ(std::remove(kSupplyDataBasePath), 0);
    folder.WriteFile(std::string(kSupplyDataBasePath) + "/inside.txt", "kept");
    EXPECT_EXIT(
        {
            program.Start();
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
    program.WriteSupplies({Supply("Beyond", 60), Supply("Within", 18)});
    const std::string dataBase = folder.ReadFile(kSupplyDataBasePath);

    Start();
    EXPECT_EQ(cardCount(), 59);
    EXPECT_EQ(scene().editSupply, Supply("Beyond", 60));
    WorkTheScreen();
    scene().supplyList[0] = Supply("Beyond", 60);
    Click(kSaveButton);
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
    program.WriteSupplies(supplies);
    const std::string dataBase = folder.ReadFile(kSupplyDataBasePath);

    Start();
    EXPECT_EQ(scene().supplyList, supplies);
    WorkTheScreen();
    scene().supplyList[0] = supplies[0];
    Click(kSaveButton);
    EXPECT_EQ(folder.ReadFile(kSupplyDataBasePath), dataBase);
}

// ---- Missing pictures and a missing font --------------------------------

// The strip picture of card 18 is gone: its slot shows what a slot without a
// card shows.
TEST_F(HostileFilesTest, MissingPictureIsDrawnAsNothing) {
    ASSERT_EQ(std::remove("Holster/Card/c018.png"), 0);
    ASSERT_EQ(std::remove("Book/Card/c018.png"), 0);
    program.WriteSupplies({Supply("A", 18)});
    Start();
    EXPECT_EQ(ImageManager().holsterImages[FindCard(18)->imageNumber], -1);
    WorkTheScreen();
    program->MoveMouse(kNowhere.x, kNowhere.y);

    const auto slotPixelWith = [&](int16_t card) {
        scene().editSupply.cards[0] = card;
        EXPECT_TRUE(program->Step());
        return program->CanvasPixel(SlotCentreX(0), kStripY);
    };
    const uint32_t missing = slotPixelWith(18);
    EXPECT_EQ(missing, slotPixelWith(0));
    EXPECT_NE(missing, slotPixelWith(19));
}

TEST_F(HostileFilesTest, MissingFontShowsTheMessageAndTheToolRuns) {
    ASSERT_EQ(std::remove("Baggage/Font/yasashisa.ttf"), 0);
    program.WriteSupplies({Supply("A", 18), Supply("B", 28)});
    testing::internal::CaptureStderr();
    Start();
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Contains(messages,
                         u8"フォントデータの読み込みに失敗しました：\nBaggage/Font/yasashisa.ttf"));
    WorkTheScreen();
    Click(kSaveButton);
    for (int frame = 0; frame < 60; ++frame) ASSERT_TRUE(program->Step());
    EXPECT_EQ(folder.ReadFile(kSupplyDataBasePath), FormatSupplyDataBase(scene().supplyList));
}

}  // namespace
