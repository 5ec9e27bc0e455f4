#include "data/supply_database.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "data/atomic_file_write.h"
#include "data/csv_file.h"
#include "shell/error_message.h"
#include "shell/kit/kit_encoding.h"
#include "shell/os/os.h"
#include "shell/shift_jis_text.h"

const char kSupplyDataBasePath[] = "Baggage/Misc/SupplyDataBase.csv";

namespace {

const int kLinesBeforeSupplies = 4;
const size_t kFieldCount = 12;
const size_t kLongestLine = 1023;  // without its CR LF, as CCsvFile reads it
// The head of the file as the program writes it: two heading lines, then the
// two fixed supplies.
const std::string& FileHead() {
    return ShiftJis(
        "SupplyDataBase,,,,,,,,,,,\r\n"
        "ID,Name,Card1,Card2,Card3,Card4,Card5,Card6,Card7,Card8,Card9,Card10\r\n"
        "1,カスタム,1,1,1,1,1,1,1,1,1,1\r\n"
        "2,ランダム,1,1,1,1,1,1,1,1,1,1\r\n");
}

CSupplyData ReadSupply(const CCsvFile& file, const std::vector<std::string>& row) {
    CSupplyData supply;
    supply.name = row[1];
    for (int slot = 0; slot < 10; ++slot) {
        const std::int32_t number = file.ParseIntOrExit(row[slot + 2]);
        supply.cards[slot] = static_cast<std::int16_t>(static_cast<std::uint16_t>(number));
    }
    return supply;
}

// A line longer than the reader takes would come back as two rows, so a name
// too long for its line is cut to fit, on a character boundary.
std::string FormatSupplyLine(int identifier, const CSupplyData& supply) {
    const std::string head = std::to_string(identifier) + ",";
    std::string cards;
    for (std::int16_t card : supply.cards) cards += "," + std::to_string(card);
    std::string name = MakeStorableSupplyName(supply.name);
    const size_t room = kLongestLine - std::min(kLongestLine, head.size() + cards.size());
    name.resize(kit::Cp932PrefixLength(name, room));
    return head + name + cards + "\r\n";
}

bool IsPlainFile(const char* path) {
    return os::StatusOf(path).regular;
}

bool IsFolder(const char* path) { return os::StatusOf(path).directory; }

// The save writes a plain file, so a plain file is the user's last save and
// is read even when a resource archive holds a database too; without one the
// database comes from wherever the resources come from.
std::unique_ptr<CCsvFile> OpenSupplyDataBase() {
    if (!IsPlainFile(kSupplyDataBasePath)) return std::make_unique<CCsvFile>(kSupplyDataBasePath);
    return std::make_unique<CCsvFile>(kSupplyDataBasePath, CCsvFile::Source::kPlainFile);
}

bool IsBlankRow(const CCsvFile& file, const std::vector<std::string>& row) {
    return row.size() == 1 && row[0].empty() && !file.RowHeldZeroByte();
}

// The row ended the list; nothing is dropped when it and every row after it
// are blank lines.
SupplyListEnd ListEndAt(CCsvFile& file, std::vector<std::string>& row) {
    SupplyListEnd end;
    end.line = file.LineNumber();
    if (file.RowHeldZeroByte()) {
        end.reason = ShiftJis("にNULバイトがある");
    } else if (file.RowIsPieceOfLongLine()) {
        end.reason = ShiftJis("が1023バイトより長い");
    } else {
        end.reason = ShiftJis("の項目が12個より少ない");
    }
    bool blank = IsBlankRow(file, row);
    while (blank && file.ReadRow(row) == 0) blank = IsBlankRow(file, row);
    return blank ? SupplyListEnd() : end;
}

}  // namespace

bool CSupplyData::operator==(const CSupplyData& other) const {
    return name == other.name && std::equal(std::begin(cards), std::end(cards), other.cards);
}

SupplyListEnd LoadSupplyDataBase(std::vector<CSupplyData>& list) {
    if (IsFolder(kSupplyDataBasePath)) {
        ErrorExit(ShiftJisFormat("ファイルではなくフォルダです:%s"), kSupplyDataBasePath);
    }
    const std::unique_ptr<CCsvFile> file = OpenSupplyDataBase();
    if (!file->isOpen)
        ErrorExit(ShiftJisFormat("ファイルが見つかりません:%s"), kSupplyDataBasePath);
    file->SkipLines(kLinesBeforeSupplies);
    std::vector<CSupplyData> loaded;
    std::vector<std::string> row;
    while (file->ReadRow(row) == 0) {
        if (row.size() < kFieldCount) {
            const SupplyListEnd end = ListEndAt(*file, row);
            list.swap(loaded);
            return end;
        }
        loaded.push_back(ReadSupply(*file, row));
    }
    list.swap(loaded);
    return {};
}

bool SaveSupplyDataBase(const std::vector<CSupplyData>& list) {
    std::string failure;
    if (WriteFileAtomically(kSupplyDataBasePath, FormatSupplyDataBase(list), &failure)) return true;
    ErrorBox("%s\n%s", ShiftJis("サプライデータの保存に失敗しました。").c_str(),
             kit::Utf8ToCp932(failure).c_str());
    return false;
}

std::string FormatSupplyDataBase(const std::vector<CSupplyData>& list) {
    std::string contents = FileHead();
    for (size_t index = 0; index < list.size(); ++index) {
        contents += FormatSupplyLine(static_cast<int>(index) + 3, list[index]);
    }
    return contents;
}

std::string MakeStorableSupplyName(const std::string& name) {
    std::string storable;
    for (size_t at = 0; at < name.size(); ++at) {
        const unsigned char byte = static_cast<unsigned char>(name[at]);
        if (kit::Cp932CharacterWidth(name, at) == 2) {
            storable.append(name, at, 2);
            ++at;
        } else if (byte == ',') {
            storable += ShiftJis("，");
        } else if (byte >= 0x20 && byte != 0x7F) {
            storable += name[at];
        }
    }
    return storable;
}
