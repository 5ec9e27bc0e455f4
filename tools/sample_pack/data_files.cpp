/*
 * Writes the card master and the supply database as CP932 text. Rows are built as UTF-8 strings,
 * and WriteLines converts each one through ToCp932 and ends it with CR LF. Card rows come from
 * CardSet in its order, and supply rows come from SampleSupplies.
 */
#include "data_files.h"

#include <iconv.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "card_set.h"

std::string ToCp932(const std::string& utf8) {
    iconv_t converter = iconv_open("CP932", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no CP932 converter");
    // Two output bytes per input byte is ample, because CP932 needs at most two bytes per
    // character and UTF-8 uses at least one.
    std::vector<char> output(utf8.size() * 2 + 1);
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* out = output.data();
    size_t outLeft = output.size();
    const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (result == static_cast<size_t>(-1)) throw std::runtime_error("not CP932 text: " + utf8);
    return std::string(output.data(), out);
}

namespace {

void WriteLines(const std::string& path, const std::vector<std::string>& utf8Lines) {
    std::ofstream file(path, std::ios::binary);
    for (const auto& line : utf8Lines) file << ToCp932(line) << "\r\n";
    // The stream state is checked only once, after all lines, so a failure to open or to write
    // shows up here.
    if (!file) throw std::runtime_error("cannot write " + path);
}

std::string CardRow(const CardDefinition& card) {
    char flags[16];
    std::snprintf(flags, sizeof flags, "0x%02X", card.flags);
    // The card number fills both the No column and the Image column.
    std::string row = std::to_string(card.number) + "," + card.name + "," + KindName(card.flags) +
                      "," + flags + "," + std::to_string(card.number) + "," +
                      std::to_string(card.weight);
    for (int attribute : card.attributes) row += "," + std::to_string(attribute);
    return row;
}

}  // namespace

void WriteCardMaster(const std::string& path) {
    std::vector<std::string> lines = {
        "CardDataMaster,,,,,,,,,,,,,,",
        "No,Name,Kind,Flags,Image,Cost,Draw,Action,Buy,Coin,Renown,Attack,Reaction,Trash,Gain",
    };
    for (const auto& card : CardSet()) lines.push_back(CardRow(card));
    WriteLines(path, lines);
}

void WriteSupplyDataBase(const std::string& path) {
    std::vector<std::string> lines = {
        "SupplyDataBase,,,,,,,,,,,",
        "ID,Name,Card1,Card2,Card3,Card4,Card5,Card6,Card7,Card8,Card9,Card10",
        "1,カスタム,1,1,1,1,1,1,1,1,1,1",
        "2,ランダム,1,1,1,1,1,1,1,1,1,1",
    };
    // IDs 1 and 2 are fixed rows that list card 1 in every slot, so the sample supplies are
    // numbered from 3.
    int id = 3;
    for (const auto& supply : SampleSupplies()) {
        std::string row = std::to_string(id++) + "," + supply.name;
        for (int card : supply.cards) row += "," + std::to_string(card);
        lines.push_back(row);
    }
    WriteLines(path, lines);
}
