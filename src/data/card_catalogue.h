#pragma once
// The card catalogue: one record per card of the game, keyed by card number,
// read from the card master file. Numbers are expected to run from 1 to
// cardCount() without gaps.
#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <map>
#include <string>

struct CCardData {
    std::int32_t number = 0;
    std::string name;  // Shift-JIS
    std::uint32_t flags = 0;
    std::int32_t imageNumber = 0;
    std::int32_t weight = 0;
    std::int32_t attributes[9] = {};
    std::int32_t groupOrder = 0;   // flag group, then weight, then number
    std::int32_t weightOrder = 0;  // weight, then flag group, then number
};

using CardCatalogue = std::map<std::int32_t, boost::shared_ptr<CCardData>>;

extern CardCatalogue cardCatalogue;

int cardCount();
// Steps each time LoadCardCatalogue replaces the catalogue and on
// NoteCardCatalogueChange(), which code that changes cardCatalogue in another
// way calls; tables built from the catalogue are rebuilt when it moves.
std::uint64_t CardCatalogueVersion();
void NoteCardCatalogueChange();
// The record of the number, or an empty pointer; never adds an entry.
boost::shared_ptr<CCardData> FindCard(std::int32_t number);

// Whether a supply may hold the card number: the picker offers, and the
// generator draws, the cards from 18 up, never 48 or 61 (the others are not
// cards of the supply); pasting and locking refuse the others with the
// reason below. The catalogue may still lack the card.
bool IsSupplyCardNumber(std::int32_t number);
// Why a number is refused by IsSupplyCardNumber: in Shift-JIS for the screen,
// and in English for the command line.
std::string NotSupplyCardReason(std::int32_t number);
std::string NotSupplyCardReasonEnglish(std::int32_t number);

// The card master file, and the file read when the first is missing or empty.
extern const char kCardMasterPath[];
extern const char kCardMasterFallbackPath[];

// Replaces the catalogue with the card master file (kCardMasterPath, else
// kCardMasterFallbackPath). Rows end at the first line of fewer than 15
// fields; of two rows with one number the first stays. A missing file, a
// field that is not a number or a file without a single card ends the
// program with a message naming the file (status 255); the catalogue is then
// left as it was.
void LoadCardCatalogue();

// Sets groupOrder and weightOrder from number, weight and flags.
void ComputeOrderKeys(CCardData& card);
// A flags field: base 16, leading blanks, a sign and a "0x" prefix allowed,
// digits up to the first other character, no digits giving 0, a value beyond
// 32 bits giving 0xFFFFFFFF, a minus sign negating modulo 2^32.
std::uint32_t ParseCardFlags(const std::string& field);
