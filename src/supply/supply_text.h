#pragma once
// A supply as plain UTF-8 text, for the clipboard.
//
// The written form: the supply's name, one line per slot in slot order (the
// card number as three digits, the card's name and its cost, separated by
// spaces), and a last line of the ten card numbers separated by spaces.
//
// Read back is that form, any text whose last line is ten card numbers
// separated by spaces, commas or tabs, or ten card names one per line (with
// a name line before them). Digits may be full-width; spaces around lines
// and numbers are ignored.
#include <string>

#include "data/supply_database.h"

// The written form of the supply, with the card names and costs of the
// catalogue; a card that the catalogue lacks has "?" for both.
std::string FormatSupplyText(const CSupplyData& supply);

struct ParsedSupplyText {
    bool ok = false;
    bool hasName = false;  // supply.name holds a name line
    CSupplyData supply;    // Shift-JIS name, as the database keeps it
    std::string refusal;   // Shift-JIS, one line: what was wrong, when !ok
};

// Reads the text against the card catalogue: ten distinct cards of the
// catalogue, or a refusal that says what was wrong.
ParsedSupplyText ParseSupplyText(const std::string& utf8);
