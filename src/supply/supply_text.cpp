/*
 * Writes a supply as clipboard text and reads such text back. Reading narrows full-width digits
 * and spaces, keeps the trimmed non-empty lines, and then looks only at the last line. A number
 * line there gives the cards; otherwise the lines must be ten card names, or a name line and ten
 * card names. Both paths end in TakeCards, which checks the count, the catalogue, supply
 * eligibility and duplicates. Only when that succeeds is a leading name line taken as the supply's
 * name.
 */
#include "supply/supply_text.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "data/card_catalogue.h"
#include "shell/error_message.h"
#include "shell/kit/kit_encoding.h"
#include "shell/shift_jis_text.h"

namespace {

// Full-width digits and spaces become their ASCII forms; other text stays.
std::string NarrowDigitsAndSpaces(const std::string& utf8) {
    std::string narrow;
    for (size_t at = 0; at < utf8.size(); ++at) {
        const auto byte = [&](size_t offset) {
            return static_cast<unsigned char>(utf8[at + offset]);
        };
        // Each form is three UTF-8 bytes; checking at + 2 first keeps all three inside the string.
        // For example, EF BC 93 gives '3'.
        if (at + 2 < utf8.size() && byte(0) == 0xEF && byte(1) == 0xBC && byte(2) >= 0x90 &&
            byte(2) <= 0x99) {
            narrow += static_cast<char>('0' + byte(2) - 0x90);  // U+FF10..U+FF19
            // Skips the two trailing bytes; the loop's ++at passes the third.
            at += 2;
        } else if (at + 2 < utf8.size() && byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) {
            narrow += ' ';  // U+3000
            at += 2;
        } else {
            narrow += utf8[at];
        }
    }
    return narrow;
}

std::string Trim(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// The lines that hold more than spaces, trimmed.
std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Using <= lets a last line without a newline be read. Text ending in a newline yields one
    // empty piece, which Trim drops.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = Trim(text.substr(start, end - start));
        if (!line.empty()) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The numbers of a line of digits, spaces, commas and tabs; nothing for any
// other line. Numbers too long to be a card number are kept as -1.
std::optional<std::vector<int>> NumberLine(const std::string& line) {
    // Any other character rejects the whole line, so a slot line such as "018 Name 3" is not a
    // number line.
    if (line.find_first_not_of("0123456789 ,\t") != std::string::npos) return {};
    std::vector<int> numbers;
    size_t at = 0;
    while ((at = line.find_first_of("0123456789", at)) != std::string::npos) {
        // find_first_not_of gives npos when the digits run to the end; min turns that into the
        // line's size.
        const size_t end = std::min(line.find_first_not_of("0123456789", at), line.size());
        const std::string digits = line.substr(at, end - at);
        // Five digits at most always fit in an int, so stoi cannot overflow here.
        numbers.push_back(digits.size() > 5 ? -1 : std::stoi(digits));
        at = end;
    }
    return numbers;
}

ParsedSupplyText Refuse(const std::string& message) {
    ParsedSupplyText result;
    result.refusal = message;
    return result;
}

// Ten distinct cards of the catalogue into the result, or a refusal.
ParsedSupplyText TakeCards(const std::vector<int>& numbers) {
    // The count is checked first, so the loop below may index slots 0..9.
    if (numbers.size() != 10) {
        return Refuse(FormatString(ShiftJisFormat("カード番号が10個ではありません（%zu個）"),
                                   numbers.size()));
    }
    ParsedSupplyText result;
    for (size_t slot = 0; slot < 10; ++slot) {
        if (!FindCard(numbers[slot])) {
            // Only an over-long number becomes negative here, hence the too-large message rather
            // than a missing-card one.
            return numbers[slot] < 0
                       ? Refuse(ShiftJis("カード番号が大きすぎます"))
                       : Refuse(FormatString(ShiftJisFormat("カード%dはカード一覧にありません"),
                                             numbers[slot]));
        }
        if (!IsSupplyCardNumber(numbers[slot])) return Refuse(NotSupplyCardReason(numbers[slot]));
        // Counts over the whole list, so the first slot holding a repeated card refuses. For "5 6
        // 5 ...", slot 0 reports card 5.
        if (std::count(numbers.begin(), numbers.end(), numbers[slot]) > 1) {
            return Refuse(FormatString(ShiftJisFormat("カード%dが2回あります"), numbers[slot]));
        }
        result.supply.cards[slot] = static_cast<std::int16_t>(numbers[slot]);
    }
    result.ok = true;
    return result;
}

// The number of the card of that UTF-8 name, or nothing.
std::optional<int> CardNamed(const std::string& utf8) {
    for (const auto& [number, card] : cardCatalogue) {
        // Catalogue names get the same narrowing as the input, so they compare in the same form.
        if (card && NarrowDigitsAndSpaces(kit::Cp932ToUtf8(card->name)) == utf8) return number;
    }
    return {};
}

// The card number at the start of a written slot line ("018 Name 3").
bool IsSlotLine(const std::string& line) {
    // Exactly three digits, then a space: "018 Name 3" matches, "18 Name" does not.
    return line.size() > 3 && line.find_first_not_of("0123456789") == 3 && line[3] == ' ';
}

ParsedSupplyText FromNames(const std::vector<std::string>& lines) {
    // Eleven lines means a name line comes first; any count other than ten or eleven refuses.
    const size_t first = lines.size() == 11 ? 1 : 0;
    if (lines.size() - first != 10) {
        return Refuse(ShiftJis("10枚のカード番号か10行のカード名が見つかりません"));
    }
    std::vector<int> numbers;
    for (size_t at = first; at < lines.size(); ++at) {
        const std::optional<int> number = CardNamed(lines[at]);
        if (!number) {
            return Refuse(FormatString(ShiftJisFormat("「%s」という名前のカードはありません"),
                                       kit::Utf8ToCp932(lines[at]).c_str()));
        }
        numbers.push_back(*number);
    }
    return TakeCards(numbers);
}

void TakeNameLine(const std::vector<std::string>& lines, size_t cardLines,
                  ParsedSupplyText& result) {
    // cardLines is 1 when the cards came from the last line and 10 when they came from names; with
    // no line to spare, there is no name.
    if (lines.size() <= cardLines) return;
    const std::string& first = lines.front();
    // A first line that is itself card data is not a name. For example, ten slot lines and a
    // number line, with no name, start with a slot line.
    if (NumberLine(first) || IsSlotLine(first)) return;
    result.supply.name = MakeStorableSupplyName(kit::Utf8ToCp932(first));
    result.hasName = true;
}

}  // namespace

// The written form has twelve lines, so reading it back takes the last line as the cards and the
// first as the name.
std::string FormatSupplyText(const CSupplyData& supply) {
    std::string text = kit::Cp932ToUtf8(supply.name) + "\n";
    for (const std::int16_t number : supply.cards) {
        const auto card = FindCard(number);
        char digits[16];
        // Pads to three digits (18 gives "018"), the shape IsSlotLine recognises on reading.
        std::snprintf(digits, sizeof digits, "%03d", number);
        text += std::string(digits) + " " + (card ? kit::Cp932ToUtf8(card->name) : "?") + " " +
                (card ? std::to_string(card->weight) : "?") + "\n";
    }
    // Unpadded numbers, the last line that ParseSupplyText tests first.
    for (int slot = 0; slot < 10; ++slot) {
        text += (slot ? " " : "") + std::to_string(supply.cards[slot]);
    }
    return text + "\n";
}

ParsedSupplyText ParseSupplyText(const std::string& utf8) {
    const std::vector<std::string> lines = TextLines(NarrowDigitsAndSpaces(utf8));
    if (lines.empty()) return Refuse(ShiftJis("クリップボードにテキストがありません"));
    // Slot lines above a number line are never read; only the final line decides the cards.
    const std::optional<std::vector<int>> numbers = NumberLine(lines.back());
    ParsedSupplyText result = numbers ? TakeCards(*numbers) : FromNames(lines);
    if (result.ok) TakeNameLine(lines, numbers ? 1 : 10, result);
    return result;
}
