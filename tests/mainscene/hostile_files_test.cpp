// Files that fight back, through the whole program on a copy of the sample
// pack: a campaign of broken data files, pictures, fonts, settings and
// archives, a card master line of 10,000 bytes, names of invalid Shift-JIS
// bytes, missing pictures and a missing font, a database whose list ends
// early. The tool gives its message where it has one, runs on otherwise, and
// loses nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "data/card_catalogue.h"
#include "data/supply_database.h"
#include "display/image_manager.h"
#include "mainscene/sequence_main.h"
#include "parameter_names.h"
#include "program_under_test.h"
#include "sample_data.h"
#include "screen_layout.h"
#include "shell/kit/kit_draw.h"
#include "shell/kit/kit_encoding.h"
#include "shell/shift_jis_text.h"
#include "error_output.h"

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

// ---- A database whose list ends early -----------------------------------

// The fifth supply line has too few fields: the list holds the four supplies
// before it, the user is told at start, and the first save keeps the file as
// it was beside it before it drops the rest; later saves leave that copy.
class ListEndedEarlyTest : public HostileFilesTest {
protected:
    void SetUp() override {
        program.WriteSupplies(NumberedSupplies(4));
        oldFile = folder.ReadFile(kSupplyDataBasePath) +
                  CrLfLines({"7,Short,18,19", "8,Lost" + kTenCards});
        folder.WriteFile(kSupplyDataBasePath, oldFile);
    }
    const std::string kTenCards = ",18,19,20,21,22,23,24,25,26,27";
    const std::string kBackup = std::string(kSupplyDataBasePath) + ".bak";
    std::string oldFile;
};

TEST_F(ListEndedEarlyTest, WarnsAtStartAndKeepsTheOldFileBeforeTheFirstSave) {
    testing::internal::CaptureStderr();
    Start();
    const std::string messages = testing::internal::GetCapturedStderr();
    const std::string warning = u8"Baggage/Misc/SupplyDataBase.csvの9行目の項目が12個より少ない";
    EXPECT_TRUE(Contains(messages, warning)) << messages;
    EXPECT_TRUE(Contains(kit::Cp932ToUtf8(scene().noticeText), warning));
    EXPECT_GT(scene().noticeTimer, 0);
    EXPECT_EQ(scene().supplyList, NumberedSupplies(4));
    EXPECT_FALSE(folder.Exists(kBackup));

    Click(kSaveButton);
    EXPECT_EQ(folder.ReadFile(kBackup), oldFile);
    EXPECT_EQ(folder.ReadFile(kSupplyDataBasePath), FormatSupplyDataBase(NumberedSupplies(4)));
    EXPECT_TRUE(Contains(kit::Cp932ToUtf8(scene().noticeText), "SupplyDataBase.csv.bak"));

    folder.WriteFile(kBackup, "the user's own");
    Click(kNewButton);
    Click(kSaveButton);
    EXPECT_GT(scene().savedMessageTimer, 0);
    EXPECT_EQ(folder.ReadFile(kBackup), "the user's own");
}

TEST_F(ListEndedEarlyTest, SavesNothingWhileTheCopyCannotBeKept) {
    Start();
    folder.WriteFile(kBackup + "/in the way", "");
    testing::internal::CaptureStderr();
    Click(kSaveButton);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Contains(messages, u8"元のファイルを.bakに残せないので、セーブしませんでした"))
        << messages;
    EXPECT_EQ(scene().savedMessageTimer, 0);
    EXPECT_EQ(folder.ReadFile(kSupplyDataBasePath), oldFile);

    std::filesystem::remove_all(folder.Path() + "/" + kBackup);
    Click(kSaveButton);
    EXPECT_EQ(folder.ReadFile(kBackup), oldFile);
    EXPECT_EQ(folder.ReadFile(kSupplyDataBasePath), FormatSupplyDataBase(NumberedSupplies(4)));
}

// ---- The campaign ---------------------------------------------------------

const char kFont[] = "Baggage/Font/yasashisa.ttf";
const char kSettings[] = "BwkSupplyMaker.ini";
const char kBackground[] = "Holster/Base/hm00.png";
const char kStripPicture[] = "Holster/Card/c018.png";

// The same bytes on every run.
std::string Garbage(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

std::string BigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

uint32_t Crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string PngChunk(const std::string& type, const std::string& data) {
    return BigEndian(static_cast<uint32_t>(data.size())) + type + data +
           BigEndian(Crc32(type + data));
}

// A well-formed PNG head that claims the size, with one row of pixel data
// where millions would be due.
std::string PngClaiming(uint32_t width, uint32_t height) {
    const std::string header =
        BigEndian(width) + BigEndian(height) + std::string("\x08\x06\0\0\0", 5);
    const std::string tinyStream("\x78\x9C\x63\x00\x00\x00\x01\x00\x01", 9);
    return std::string("\x89PNG\r\n\x1A\n", 8) + PngChunk("IHDR", header) +
           PngChunk("IDAT", tinyStream) + PngChunk("IEND", "");
}

// A JPEG's first markers, then noise: the JPEG decoder meets a broken file.
std::string BrokenJpeg() {
    return std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20) +
           std::string("\xFF\xDB\x00\x43\x00", 5) + Garbage(300, 7);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The card master with field column (from 0) of card number's line replaced.
void SetCardField(SamplePackFolder& folder, int number, int column, const std::string& value) {
    std::string master = folder.ReadFile(kCardMaster);
    size_t at = master.find("\r\n" + std::to_string(number) + ",");
    ASSERT_NE(at, std::string::npos);
    at += 2;
    for (int field = 0; field < column; ++field) at = master.find(',', at) + 1;
    const size_t end = master.find_first_of(",\r", at);
    master.replace(at, end - at, value);
    folder.WriteFile(kCardMaster, master);
}

// The database's lines after its two head lines and two fixed rows.
void WriteDataBaseLines(SamplePackFolder& folder, const std::vector<std::string>& lines) {
    std::string head = folder.ReadFile(kSupplyDataBasePath);
    size_t end = 0;
    for (int line = 0; line < 4; ++line) end = head.find("\r\n", end) + 2;
    folder.WriteFile(kSupplyDataBasePath, head.substr(0, end) + CrLfLines(lines));
}

void RemovePictures(SamplePackFolder& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        if (entry.path().extension() == ".png") std::filesystem::remove(entry.path());
    }
}

void Truncate(SamplePackFolder& folder, const char* path) {
    const std::string bytes = folder.ReadFile(path);
    folder.WriteFile(path, bytes.substr(0, bytes.size() / 2));
}

enum class Outcome {
    kFatal,  // status 255 with a message naming the file; nothing written
    kRuns,   // the tool runs and is worked; the database stays as it was
};

struct HostileCase {
    const char* name;
    void (*damage)(SamplePackFolder&);
    Outcome outcome;
    // kFatal: a pattern of the message on stderr; kRuns: text that stderr
    // must hold, or nullptr.
    const char* message;
};

void PrintTo(const HostileCase& row, std::ostream* out) { *out << row.name; }

const char kCardMasterMessage[] = "CardDataMaster\\.csv";
const char kDataBaseMessage[] = "Baggage/Misc/SupplyDataBase\\.csv";
// The missing-data message names the file by its full path, with the
// platform's separators.
#ifdef _WIN32
const char kDataBaseFullPathMessage[] = "Baggage\\\\Misc\\\\SupplyDataBase\\.csv";
#else
const char kDataBaseFullPathMessage[] = "Baggage/Misc/SupplyDataBase\\.csv";
#endif

const HostileCase kHostileCases[] = {
    // The card master.
    {"CardMasterMissing", [](SamplePackFolder&) { ASSERT_EQ(std::remove(kCardMaster), 0); },
     Outcome::kFatal, kCardMasterMessage},
    {"CardMasterEmpty", [](SamplePackFolder& f) { f.WriteFile(kCardMaster, ""); }, Outcome::kFatal,
     kCardMasterMessage},
    {"CardMasterHeadersOnly",
     [](SamplePackFolder& f) {
         f.WriteFile(kCardMaster, CrLfLines({"CardDataMaster", "No,Name"}));
     },
     Outcome::kFatal, kCardMasterMessage},
    {"CardMasterLineFeedsOnly",
     [](SamplePackFolder& f) {
         f.WriteFile(kCardMaster, Replaced(f.ReadFile(kCardMaster), "\r\n", "\n"));
     },
     Outcome::kFatal, u8"CardDataMaster\\.csv(.|\n)*CR LF"},
    {"CardMasterNumberOf2To31", [](SamplePackFolder& f) { SetCardField(f, 30, 5, "2147483648"); },
     Outcome::kFatal, u8"CardDataMaster\\.csv(.|\n)*32行目の「2147483648」"},
    {"CardMasterBlankInsideANumber", [](SamplePackFolder& f) { SetCardField(f, 30, 4, "3 0"); },
     Outcome::kFatal, u8"CardDataMaster\\.csv(.|\n)*32行目の「3 0」"},
    {"CardMasterBinaryGarbage",
     [](SamplePackFolder& f) { f.WriteFile(kCardMaster, Garbage(8192, 1)); }, Outcome::kFatal,
     kCardMasterMessage},
    // A zero byte ends the line's row there, and so the table, as a short
    // line does: the cards before it stay.
    {"CardMasterNulInAName",
     [](SamplePackFolder& f) { SetCardField(f, 30, 1, std::string("ab\0cd", 5)); }, Outcome::kRuns,
     nullptr},
    {"CardMasterExtremeNumbers",
     [](SamplePackFolder& f) {
         SetCardField(f, 30, 5, "2147483647");
         SetCardField(f, 31, 5, "-2147483648");
         SetCardField(f, 32, 4, "-2147483648");
         SetCardField(f, 33, 4, "2147483647");
         for (int column = 6; column < 15; ++column) SetCardField(f, 34, column, "-2147483648");
         SetCardField(f, 35, 0, "+0035");
     },
     Outcome::kRuns, nullptr},
    // The rules draw these cards until their weights reach a small quota.
    {"CardMasterLowestWeightsOnTheQuotaCards",
     [](SamplePackFolder& f) {
         for (int card : {24, 36, 38, 39, 41, 42, 47, 51, 53, 54, 57, 67, 68}) {
             SetCardField(f, card, 5, "-2147483648");
         }
     },
     Outcome::kRuns, nullptr},
    {"CardMasterOddFlags",
     [](SamplePackFolder& f) {
         const char* const flags[] = {"-1", "FFFFFFFFFFFF", "zz", "0x", " 20", "--20", "+7f", ""};
         int number = 30;
         for (const char* flag : flags) SetCardField(f, number++, 3, flag);
     },
     Outcome::kRuns, nullptr},
    // The supply database.
    {"DataBaseMissing", [](SamplePackFolder&) { ASSERT_EQ(std::remove(kSupplyDataBasePath), 0); },
     Outcome::kFatal, kDataBaseFullPathMessage},
    {"DataBaseIsAFolder",
     [](SamplePackFolder& f) {
         ASSERT_EQ(std::remove(kSupplyDataBasePath), 0);
         f.WriteFile(std::string(kSupplyDataBasePath) + "/inside.txt", "kept");
     },
     Outcome::kFatal, kDataBaseMessage},
    {"DataBaseLineFeedsOnly",
     [](SamplePackFolder& f) {
         f.WriteFile(kSupplyDataBasePath, Replaced(f.ReadFile(kSupplyDataBasePath), "\r\n", "\n"));
     },
     Outcome::kFatal, u8"SupplyDataBase\\.csv(.|\n)*CR LF"},
    {"DataBaseCardOf2To31",
     [](SamplePackFolder& f) {
         WriteDataBaseLines(f, {"3,A,18,19,20,21,2147483648,23,24,25,26,27"});
     },
     Outcome::kFatal, u8"SupplyDataBase\\.csv(.|\n)*5行目の「2147483648」"},
    {"DataBaseCardNotANumber",
     [](SamplePackFolder& f) { WriteDataBaseLines(f, {"3,A,18,19,20,21,x22,23,24,25,26,27"}); },
     Outcome::kFatal, u8"SupplyDataBase\\.csv(.|\n)*5行目の「x22」"},
    {"DataBaseBinaryGarbage",
     [](SamplePackFolder& f) { f.WriteFile(kSupplyDataBasePath, Garbage(8192, 2)); },
     Outcome::kRuns, nullptr},
    {"DataBaseNulInAName",
     [](SamplePackFolder& f) {
         WriteDataBaseLines(f, {"3,A,18,19,20,21,22,23,24,25,26,27",
                                std::string("4,B\0C,18,19,20,21,22,23,24,25,26,27", 35),
                                "5,C,18,19,20,21,22,23,24,25,26,27"});
     },
     Outcome::kRuns, u8"Baggage/Misc/SupplyDataBase.csvの6行目にNULバイトがある"},
    {"DataBaseInvalidShiftJis",
     [](SamplePackFolder& f) {
         WriteDataBaseLines(f, {"3,\x81\xFF\x83,18,19,20,21,22,23,24,25,26,27",
                                "4,\xFD\x80\xA0\x85\x40,28,29,30,31,32,33,34,35,36,37"});
     },
     Outcome::kRuns, nullptr},
    {"DataBaseCardsOver16Bits",
     [](SamplePackFolder& f) {
         WriteDataBaseLines(f, {"3,A,65554,70000,-70000,2147483647,-2147483648,23,24,25,26,27"});
     },
     Outcome::kRuns, nullptr},
    {"DataBaseNameOfFormatDirectives",
     [](SamplePackFolder& f) {
         WriteDataBaseLines(f, {"3,%s%n%d%x%p%999999999d%%,18,19,20,21,22,23,24,25,26,27"});
     },
     Outcome::kRuns, nullptr},
    // Settings, pictures, the font, archives.
    {"SettingsOfGarbage", [](SamplePackFolder& f) { f.WriteFile(kSettings, Garbage(4096, 3)); },
     Outcome::kRuns, nullptr},
    {"SettingsAFolder",
     [](SamplePackFolder& f) { f.WriteFile(std::string(kSettings) + "/inside", "x"); },
     Outcome::kRuns, nullptr},
    {"PicturesTruncated",
     [](SamplePackFolder& f) {
         Truncate(f, kBackground);
         Truncate(f, kStripPicture);
     },
     Outcome::kRuns, nullptr},
    {"PictureThatIsABrokenJpeg",
     [](SamplePackFolder& f) { f.WriteFile(kStripPicture, BrokenJpeg()); }, Outcome::kRuns,
     nullptr},
    {"PictureOfGarbage",
     [](SamplePackFolder& f) {
         f.WriteFile(kBackground, Garbage(5000, 4));
         f.WriteFile(kStripPicture, Garbage(5000, 5));
     },
     Outcome::kRuns, nullptr},
    {"Picture20000By20000",
     [](SamplePackFolder& f) { f.WriteFile(kStripPicture, PngClaiming(20000, 20000)); },
     Outcome::kRuns, nullptr},
    {"PictureClaimingAMillionByAMillion",
     [](SamplePackFolder& f) { f.WriteFile(kBackground, PngClaiming(1000000, 1000000)); },
     Outcome::kRuns, nullptr},
    {"PicturesAllMissing", RemovePictures, Outcome::kRuns, nullptr},
    {"FontATextFile", [](SamplePackFolder& f) { f.WriteFile(kFont, "not a font\n"); },
     Outcome::kRuns, nullptr},
    {"FontOfZeroBytes", [](SamplePackFolder& f) { f.WriteFile(kFont, ""); }, Outcome::kRuns,
     nullptr},
    {"FontTruncated", [](SamplePackFolder& f) { Truncate(f, kFont); }, Outcome::kRuns, nullptr},
    {"ArchiveOfGarbage", [](SamplePackFolder& f) { f.WriteFile("Holster.dat", Garbage(4096, 6)); },
     Outcome::kRuns, nullptr},
    {"ArchiveThatIsAFolder",
     [](SamplePackFolder& f) { f.WriteFile("Melodies.dat/Note/CardDataMaster.csv", "x"); },
     Outcome::kRuns, nullptr},
};

// Every file and folder of the tree with its size and time of change.
std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> TreeState(
    const std::string& root) {
    std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> state;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // The window's lock on the folder holds no work: the lock file may
        // stay behind a failed start.
        if (entry.path().filename() == "BwkSupplyMaker.lock") continue;
        const uintmax_t size = entry.is_regular_file() ? entry.file_size() : 0;
        state[entry.path().string()] = {size, entry.last_write_time()};
    }
    return state;
}

class HostileCampaignTest : public HostileFilesTest,
                            public ::testing::WithParamInterface<HostileCase> {
protected:
    // Hovers a few slots (the preview), opens the picker, scrolls it and
    // closes it, and generates.
    void WorkTheScreenBriefly() {
        for (int slot : {0, 4, 9}) {
            program->MoveMouse(SlotCentreX(slot), kStripY);
            ASSERT_TRUE(program->Step(3));
        }
        Click({SlotCentreX(9), kStripY});
        kit::testing::PushWheel(-1.0f);
        ASSERT_TRUE(program->Step(3));
        kit::testing::PushMouseButton(kit::kMouseRight, true);
        ASSERT_TRUE(program->Step());
        kit::testing::PushMouseButton(kit::kMouseRight, false);
        ASSERT_TRUE(program->Step());
        Click(kGenerateButton);
        program->MoveMouse(ListRow(0).x, ListRow(0).y);
        ASSERT_TRUE(program->Step(3));
    }
};

TEST_P(HostileCampaignTest, EndsWithItsMessageOrRunsAndLosesNothing) {
    const HostileCase& row = GetParam();
    row.damage(folder);
    const auto before = TreeState(folder.Path());
    if (row.outcome == Outcome::kFatal) {
        EXPECT_EXIT(
            {
                program.Start();
                std::exit(0);
            },
            testing::ExitedWithCode(255), ErrorOutputMatches(row.message));
        EXPECT_TRUE(TreeState(folder.Path()) == before) << "the failed start wrote into the folder";
        return;
    }
    const std::string dataBase = folder.ReadFile(kSupplyDataBasePath);
    testing::internal::CaptureStderr();
    const bool started = program.Start() && program->Step();
    const std::string messages = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(started) << messages;
    if (row.message) {
        EXPECT_TRUE(Contains(messages, row.message)) << messages;
    }
    WorkTheScreenBriefly();
    program.Stop();
    EXPECT_EQ(folder.ReadFile(kSupplyDataBasePath), dataBase);
}

INSTANTIATE_TEST_SUITE_P(Campaign, HostileCampaignTest, ::testing::ValuesIn(kHostileCases),
                         RowName());

}  // namespace
