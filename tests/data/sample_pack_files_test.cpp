// The sample pack made at build time, found through BWK_SAMPLE_DATA: every
// file the tool reads is there, the pictures decode at the sizes the screen
// is laid out for, both CSV files load through the real loaders, and the
// generator's composition rules succeed on the pack's cards.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "data/card_catalogue.h"
#include "data/supply_database.h"
#include "shell/kit/kit_draw.h"
#include "shell/kit/kit_random.h"
#include "shell/kit/kit_system.h"
#include "shell/shift_jis_text.h"
#include "supply/generator.h"

namespace fs = std::filesystem;

namespace {

// Formats one number into a printf pattern, e.g. ("hm%02d.png", 3) gives "hm03.png"; the 64-byte
// buffer cuts any longer result.
std::string Numbered(const char* pattern, int number) {
    char path[64];
    std::snprintf(path, sizeof path, pattern, number);
    return path;
}

// Base pictures 0-29, Book cards 17-59, Melodies cards 60-77, Holster cards 0-77, twenty dl
// pictures, plus loading.png and icon.png: 191 paths in all.
std::vector<std::string> PicturesTheToolLoads() {
    std::vector<std::string> paths;
    for (int i = 0; i < 30; ++i) paths.push_back(Numbered("Holster/Base/hm%02d.png", i));
    for (int i = 17; i < 60; ++i) paths.push_back(Numbered("Book/Card/c%03d.png", i));
    for (int i = 60; i < 78; ++i) paths.push_back(Numbered("Melodies/Card/c%03d.png", i));
    for (int i = 0; i < 78; ++i) paths.push_back(Numbered("Holster/Card/c%03d.png", i));
    for (int i = 0; i < 20; ++i) paths.push_back(Numbered("Book/ui/dl%02d.png", i));
    paths.push_back("Book/ui/loading.png");
    paths.push_back("Book/ui/icon.png");
    return paths;
}

const char kCardMasterPath[] = "Melodies/Note/CardDataMaster.csv";

// Reads in binary mode so CR LF stays as written; a file that cannot be opened gives an empty
// string.
std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The lines of CR LF text, without their ends.
std::vector<std::string> CrLfLinesOf(const std::string& text) {
    // A trailing piece with no CR LF after it is dropped: "a", CR LF, "b" gives only "a".
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Counts commas plus one, with no regard to quoting: "a,b,c" gives 3 and an empty line gives 1.
size_t FieldCount(const std::string& line) {
    size_t commas = 0;
    for (char c : line) commas += c == ',';
    return commas + 1;
}

// Each test runs with the pack folder as working directory, so relative paths resolve inside it.
class SamplePackTest : public testing::Test {
protected:
    void SetUp() override {
        const char* folder = std::getenv("BWK_SAMPLE_DATA");
        if (!folder || !*folder) GTEST_SKIP() << "BWK_SAMPLE_DATA names no sample pack";
        previousDirectory_ = fs::current_path();
        fs::current_path(folder);
    }
    // The catalogue is global and is cleared so a later test loads it afresh; after a skip in
    // SetUp, previousDirectory_ is empty and the directory is left alone.
    void TearDown() override {
        cardCatalogue.clear();
        if (!previousDirectory_.empty()) fs::current_path(previousDirectory_);
    }

private:
    fs::path previousDirectory_;
};

TEST_F(SamplePackTest, HoldsEveryFileTheToolReads) {
    std::vector<std::string> files = PicturesTheToolLoads();
    files.insert(files.end(), {kCardMasterPath, kSupplyDataBasePath, "Baggage/Font/yasashisa.ttf"});
    for (const auto& file : files) {
        // The && keeps file_size, which throws on error, from being called for a missing file.
        EXPECT_TRUE(fs::is_regular_file(file) && fs::file_size(file) > 0) << file;
    }
}

TEST_F(SamplePackTest, PicturesDecodeAtTheSizesTheScreenNeeds) {
    // The kit must be started before LoadImage; a nonzero result stops the test.
    ASSERT_EQ(kit::Initialize(), 0);
    struct Expected {
        std::string path;
        int width;
        int height;
    };
    std::vector<Expected> sizes = {
        {"Holster/Base/hm00.png", 1024, 512},
        {"Holster/Base/hm23.png", 200, 50},
        {"Holster/Base/hm24.png", 200, 50},
        {"Holster/Base/hm25.png", 200, 50},
    };
    for (int i = 0; i < 78; ++i) sizes.push_back({Numbered("Holster/Card/c%03d.png", i), 44, 250});
    for (const auto& path : PicturesTheToolLoads()) {
        const int image = kit::LoadImage(path);
        ASSERT_GT(image, 0) << path;
        int width = 0;
        int height = 0;
        kit::GetImageSize(image, &width, &height);
        // Only the paths listed in sizes have a fixed size; every other picture must just load
        // with a positive handle.
        for (const auto& expected : sizes) {
            if (expected.path != path) continue;
            EXPECT_EQ(width, expected.width) << path;
            EXPECT_EQ(height, expected.height) << path;
        }
        // Card pictures are previewed centred at (846, 230) and must stay on
        // the 1024 x 512 screen.
        if (path.find("/Card/") != std::string::npos && path.rfind("Holster", 0) != 0) {
            // Half sizes use integer division: a width of 356 gives 846 + 178 = 1024, exactly on
            // the screen's edge.
            EXPECT_LE(846 + width / 2, 1024) << path;
            EXPECT_GE(230 - height / 2, 0) << path;
            EXPECT_LE(230 + height / 2, 512) << path;
        }
    }
    kit::End();
}

TEST_F(SamplePackTest, CsvFilesEndEveryLineWithCrLf) {
    for (const char* path : {kCardMasterPath, kSupplyDataBasePath}) {
        const std::string text = ReadBytes(path);
        ASSERT_GE(text.size(), 2u) << path;
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << path;
        for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) {
            // Every LF must follow a CR; i > 0 keeps the check from reading before the first byte.
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << path << ": bare LF at byte " << i;
        }
        // An empty line between two CR LFs would be a blank record.
        for (const auto& line : CrLfLinesOf(text)) EXPECT_FALSE(line.empty()) << path;
    }
}

TEST_F(SamplePackTest, CardMasterHoldsCardsOneToSeventySevenInFifteenColumns) {
    const auto lines = CrLfLinesOf(ReadBytes(kCardMasterPath));
    // Two leading lines plus one line per card from 1 to 77; each card line must hold exactly 14
    // commas.
    ASSERT_EQ(lines.size(), 2u + 77u);
    for (size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(FieldCount(lines[i]), 15u) << lines[i];

    LoadCardCatalogue();
    ASSERT_EQ(cardCount(), 77);
    // Every card's image number must equal its number, its flags must be one of these four values,
    // and its weight must lie between 0 and 9.
    const std::set<std::uint32_t> kindFlags = {0x00, 0x04, 0x20, 0x40};
    for (int number = 1; number <= 77; ++number) {
        const auto card = FindCard(number);
        ASSERT_TRUE(card) << number;
        EXPECT_EQ(card->imageNumber, number);
        EXPECT_TRUE(kindFlags.count(card->flags)) << number;
        EXPECT_GE(card->weight, 0) << number;
        EXPECT_LE(card->weight, 9) << number;
    }
}

TEST_F(SamplePackTest, QuotaCardsThatNoSwitchRemovesCanReachTheHighestQuota) {
    LoadCardCatalogue();
    int sum = 0;
    // The weights of these seven cards must add up to at least 9.
    for (int number : {24, 36, 38, 39, 41, 42, 47}) sum += FindCard(number)->weight;
    EXPECT_GE(sum, 9);
}

TEST_F(SamplePackTest, SupplyDataBaseHasTheFixedRowsAndValidSupplies) {
    const auto lines = CrLfLinesOf(ReadBytes(kSupplyDataBasePath));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "SupplyDataBase,,,,,,,,,,,");
    EXPECT_EQ(lines[1], "ID,Name,Card1,Card2,Card3,Card4,Card5,Card6,Card7,Card8,Card9,Card10");
    EXPECT_EQ(lines[2], ShiftJis("1,カスタム,1,1,1,1,1,1,1,1,1,1"));
    EXPECT_EQ(lines[3], ShiftJis("2,ランダム,1,1,1,1,1,1,1,1,1,1"));

    std::vector<CSupplyData> supplies;
    LoadSupplyDataBase(supplies);
    // The four lines checked above are fixed, and the loader must return one supply for each line
    // after them.
    EXPECT_EQ(supplies.size(), lines.size() - 4);
    EXPECT_GE(supplies.size(), 5u);
    for (const auto& supply : supplies) {
        EXPECT_FALSE(supply.name.empty());
        // Fewer than ten entries in the set means a repeated card; each card must lie in 18-77 and
        // be neither 48 nor 61.
        const std::set<int> cards(supply.cards, supply.cards + 10);
        EXPECT_EQ(cards.size(), 10u) << "repeated card in a supply";
        for (int card : cards) {
            EXPECT_TRUE(card >= 18 && card <= 77 && card != 48 && card != 61) << card;
        }
    }
}

// Locking the first k cards of each sample supply, for every k and every
// setting of the two range switches, with the composition rules on and off.
TEST_F(SamplePackTest, GeneratorSucceedsWithEverySwitchSetting) {
    LoadCardCatalogue();
    std::vector<CSupplyData> supplies;
    LoadSupplyDataBase(supplies);
    // A fixed seed makes every run draw the same supplies.
    kit::SeedRandom(2024);
    for (const auto& sample : supplies) {
        // Bit 0 of rangeBits is range49to60, bit 1 range62Up and bit 2 compositionRules, so 5 sets
        // range49to60 and the rules and clears range62Up.
        for (int rangeBits = 0; rangeBits < 8; ++rangeBits) {
            // From none to nine of the first slots are locked; locking all ten is never tried.
            for (int locked = 0; locked < 10; ++locked) {
                GeneratorSwitches switches;
                switches.range49to60 = rangeBits & 1;
                switches.range62Up = (rangeBits >> 1) & 1;
                switches.compositionRules = (rangeBits >> 2) & 1;
                for (int slot = 0; slot < locked; ++slot) switches.slotLock[slot] = 1;
                // Each run starts from a fresh copy of the sample supply.
                CSupplyData supply = sample;
                ASSERT_TRUE(GenerateSupply(supply, switches))
                    << "49-60 " << int(switches.range49to60) << ", 62- " << int(switches.range62Up)
                    << ", rules " << int(switches.compositionRules) << ", " << locked << " locked";
                const std::set<int> cards(supply.cards, supply.cards + 10);
                EXPECT_EQ(cards.size(), 10u);
            }
        }
    }
}

}  // namespace
