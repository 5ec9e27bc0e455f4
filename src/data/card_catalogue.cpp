/*
 * Holds the global card catalogue and fills it from the card master CSV. LoadCardCatalogue opens
 * the master, or the Historia copy when the first has a size below 1, skips the two header lines
 * and turns each row of at least 15 fields into a card through ReadCard, which parses the fields
 * and computes the order keys. The new map replaces cardCatalogue only once it holds at least one
 * card, and each replacement steps a version counter. FindCard reads the same map, while the
 * supply-number check and its messages need no catalogue at all.
 */
#include "data/card_catalogue.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "data/csv_file.h"
#include "data/ek_string.h"
#include "shell/error_message.h"
#include "shell/kit/kit_file.h"
#include "shell/shift_jis_text.h"

CardCatalogue cardCatalogue;

const char kCardMasterPath[] = "Melodies/Note/CardDataMaster.csv";
const char kCardMasterFallbackPath[] = "Historia/Note/CardDataMaster.csv";

namespace {

// Only ever stepped up, by NoteCardCatalogueChange, so any difference from a remembered value
// means the catalogue moved.
std::uint64_t catalogueVersion = 0;

const int kHeaderLines = 2;
const size_t kFieldCount = 15;
// The three flag bits that choose a card's group in ComputeOrderKeys; the third counts only in
// groupOrder.
const std::uint32_t kFlagGroup1 = 0x20;
const std::uint32_t kFlagGroup2 = 0x40;
const std::uint32_t kFlagGroup3 = 0x04;

// Order keys wrap like 32-bit integers instead of overflowing.
std::int32_t Wrapped(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Row layout: column 0 number, 1 name, 3 flags in hex, 4 image number, 5 weight, 6 to 14 the nine
// attributes; column 2 is not read. The caller makes sure the row has at least 15 fields.
boost::shared_ptr<CCardData> ReadCard(const CCsvFile& file, const std::vector<std::string>& row) {
    boost::shared_ptr<CCardData> card(new CCardData);
    card->number = file.ParseIntOrExit(row[0]);
    // attributes[k] comes from column k+6; since ParseIntOrExit ends at the first bad field, a row
    // with several bad attributes is reported at its rightmost one.
    for (int column = 14; column >= 6; --column) {
        card->attributes[column - 6] = file.ParseIntOrExit(row[column]);
    }
    card->weight = file.ParseIntOrExit(row[5]);
    card->imageNumber = file.ParseIntOrExit(row[4]);
    card->flags = ParseCardFlags(row[3]);
    card->name = row[1];
    // Must come after number, weight and flags are set, since the keys are built from them.
    ComputeOrderKeys(*card);
    return card;
}

// ReadRow splits lines only at CR LF, so a line feed inside a field means the file's lines end in
// LF alone; the message then adds the line-end hint.
bool HoldsLineFeed(const std::vector<std::string>& row) {
    for (const std::string& field : row) {
        if (field.find('\n') != std::string::npos) return true;
    }
    return false;
}

// A card master without a single card: the program cannot do anything with
// it, so the start ends, saying where the table ended: at shortRow (the line
// last read), or at the end of the file when that is null.
[[noreturn]] void ExitWithoutCards(const CCsvFile& file, const std::vector<std::string>* shortRow) {
    const std::string& head = ShiftJis("カードデータが1枚もありません:");
    const std::string& lineEnds = ShiftJis("行の終わりは CR LF でなければなりません。");
    if (shortRow) {
        ErrorExit(ShiftJisFormat("%s%s\n%d行目の項目は%zu個です（%zu個必要です）。%s"),
                  head.c_str(), file.path.c_str(), file.LineNumber(), shortRow->size(), kFieldCount,
                  HoldsLineFeed(*shortRow) ? lineEnds.c_str() : "");
    }
    // Fewer lines read than the two headers: the file ended inside the header.
    if (file.LineNumber() < kHeaderLines) {
        ErrorExit(ShiftJisFormat("%s%s\n見出しの%d行が見つかりません。%s"), head.c_str(),
                  file.path.c_str(), kHeaderLines, lineEnds.c_str());
    }
    // Both headers were read, but the file ended before the first card row.
    ErrorExit(ShiftJisFormat("%s%s\n見出しの%d行の後にカードの行がありません。"), head.c_str(),
              file.path.c_str(), kHeaderLines);
}

}  // namespace

int cardCount() { return static_cast<int>(cardCatalogue.size()); }

std::uint64_t CardCatalogueVersion() { return catalogueVersion; }

void NoteCardCatalogueChange() { ++catalogueVersion; }

// find rather than operator[], so an unknown number never inserts an empty entry.
boost::shared_ptr<CCardData> FindCard(std::int32_t number) {
    auto found = cardCatalogue.find(number);
    return found == cardCatalogue.end() ? boost::shared_ptr<CCardData>() : found->second;
}

bool IsSupplyCardNumber(std::int32_t number) {
    // For example, 17 and 48 are refused while 18 and 49 pass; there is no upper bound, so numbers
    // beyond the catalogue also pass.
    return number >= 18 && number != 48 && number != 61;
}

std::string NotSupplyCardReason(std::int32_t number) {
    return FormatString(
        ShiftJisFormat("カード%dはサプライに入りません（サプライのカードは18番から、48と61を除く）"),
        number);
}

std::string NotSupplyCardReasonEnglish(std::int32_t number) {
    return "card " + std::to_string(number) +
           " is not a supply card (supplies hold the cards from 18 up, except 48 and 61)";
}

void LoadCardCatalogue() {
    ekl::EKString path("%s", kCardMasterPath);
    // The regular-expression replacement turns kCardMasterPath into kCardMasterFallbackPath.
    if (kit::GetFileSize(path.str()) < 1) path.Replace("Melodies", "Historia");
    CCsvFile file(path.str());
    if (!file.isOpen) ErrorExit(ShiftJisFormat("ファイルが見つかりません:%s"), path.c_str());
    file.SkipLines(kHeaderLines);
    CardCatalogue loaded;
    std::vector<std::string> row;
    int rowStatus;
    // Stops at the end of the file (status -1) or at the first row with fewer than 15 fields; rows
    // after that are never read.
    while ((rowStatus = file.ReadRow(row)) == 0 && row.size() >= kFieldCount) {
        boost::shared_ptr<CCardData> card = ReadCard(file, row);
        // emplace keeps the first row of a number, and a later row with the same number is
        // dropped.
        loaded.emplace(card->number, card);
    }
    // Status 0 means a short row stopped the loop, so that row is reported; otherwise the file
    // simply ended.
    if (loaded.empty()) ExitWithoutCards(file, rowStatus == 0 ? &row : nullptr);
    // Every failure above ends the program before this point, so cardCatalogue is never left half
    // filled.
    cardCatalogue.swap(loaded);
    NoteCardCatalogueChange();
}

void ComputeOrderKeys(CCardData& card) {
    const bool group1 = card.flags & kFlagGroup1;
    const bool group2 = card.flags & kFlagGroup2;
    const bool group3 = card.flags & kFlagGroup3;
    const std::int64_t number = card.number;
    const std::int64_t weight = card.weight;
    // Example: number 25, weight 3 and flag 0x20 give 25 + 3000 + 100000 = 103025, so the group
    // outranks the weight while weights stay below 100 and numbers below 1000.
    card.groupOrder = Wrapped(number + 1000 * weight + (group1 ? 100000 : 0) +
                              (group2 ? 200000 : 0) + (group3 ? 300000 : 0));
    // The same card gives 25 + 30000 + 1000 = 31025: here the weight outranks the group, which
    // outranks the number while numbers stay below 1000.
    card.weightOrder = Wrapped(number + 10000 * weight + (group1 ? 1000 : 0) + (group2 ? 2000 : 0));
}

std::uint32_t ParseCardFlags(const std::string& field) {
    const char* text = field.c_str();
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    // The C conversion would take a second sign or blank here; one sign is all.
    if (*text == '-' || *text == '+' || std::isspace(static_cast<unsigned char>(*text))) return 0;
    errno = 0;
    // strtoull in base 16 accepts a 0x prefix and stops at the first character that is not a hex
    // digit; no digits gives 0.
    const unsigned long long magnitude = std::strtoull(text, nullptr, 16);
    // For example, "100000000" is 2^32 and yields 0xFFFFFFFF.
    if (errno == ERANGE || magnitude > 0xFFFFFFFFull) return 0xFFFFFFFFu;
    const std::uint32_t value = static_cast<std::uint32_t>(magnitude);
    // For example, "-1" gives 0xFFFFFFFF and "-20" gives 0xFFFFFFE0.
    return negative ? 0u - value : value;
}
