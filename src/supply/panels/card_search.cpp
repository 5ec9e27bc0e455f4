/*
 * Matches a typed Shift-JIS query against card numbers and names. Names are scanned character by
 * character, so a match can start only on a character boundary, and ASCII letters are folded to
 * lower case. FindCards filters a list and keeps its order.
 */
#include "supply/panels/card_search.h"

#include <cctype>
#include <cstdio>

#include "shell/kit/kit_encoding.h"

namespace sqmain {
namespace {

using kit::Cp932CharacterWidth;

char FoldCase(char byte) {
    // The unsigned char cast keeps high bytes out of tolower's negative, undefined range.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
}

// Whether the query's characters stand at this character boundary of text. A
// single byte matches only a single-byte character, so that a trail byte
// never matches a Latin letter.
bool MatchesAt(const std::string& text, size_t at, const std::string& query) {
    for (size_t q = 0; q < query.size();) {
        if (at >= text.size()) return false;
        const size_t width = Cp932CharacterWidth(query, q);
        // A width mismatch rejects the match, so a lead or trail byte is never compared against a
        // single-byte character.
        if (Cp932CharacterWidth(text, at) != width) return false;
        if (width == 1 ? FoldCase(text[at]) != FoldCase(query[q])
                       : text.compare(at, 2, query, q, 2) != 0) {
            return false;
        }
        at += width;
        q += width;
    }
    return true;
}

bool ContainsText(const std::string& text, const std::string& query) {
    // Steps by character width, so a match never starts on a trail byte.
    for (size_t at = 0; at < text.size(); at += Cp932CharacterWidth(text, at)) {
        if (MatchesAt(text, at, query)) return true;
    }
    return false;
}

std::string ShownNumber(int32_t number) {
    char shown[16];
    // Pads to three digits: 18 becomes "018", and 120 stays "120".
    std::snprintf(shown, sizeof shown, "%03d", static_cast<int>(number));
    return shown;
}

}  // namespace

bool CardMatchesSearch(const CCardData& card, const std::string& query) {
    if (query.empty()) return true;
    return ShownNumber(card.number).find(query) != std::string::npos ||
           std::to_string(card.number).find(query) != std::string::npos ||
           ContainsText(card.name, query);
}

std::vector<boost::shared_ptr<CCardData>> FindCards(
    const std::vector<boost::shared_ptr<CCardData>>& cards, const std::string& query) {
    std::vector<boost::shared_ptr<CCardData>> found;
    for (const auto& card : cards) {
        if (CardMatchesSearch(*card, query)) found.push_back(card);
    }
    return found;
}

}  // namespace sqmain
