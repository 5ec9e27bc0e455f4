#pragma once
// The random supply generator: fills the unlocked slots of a supply with
// cards of the catalogue, drawn with the kit's random source.
#include "data/supply_database.h"

// The thirteen switches of the generator, each 0 (off) or 1 (on).
struct GeneratorSwitches {
    static constexpr int kCount = 13;

    unsigned char slotLock[10] = {};     // the slot keeps its card
    unsigned char compositionRules = 1;  // the composition rules apply
    unsigned char range49to60 = 1;       // cards 49 to 60 may be drawn
    unsigned char range62Up = 1;         // cards 62 and up may be drawn

    // Switch k in the order above: the slot locks 0..9, then the rules
    // switch (10), the 49-60 switch (11) and the 62-up switch (12).
    unsigned char& operator[](int k);
    unsigned char operator[](int k) const;
};

// Draws new cards for the unlocked slots and writes them there in ascending
// weight; locked slots keep their cards. Returns false, with the supply left
// exactly as it was, when all ten slots are locked or when the catalogue and
// the switches leave too few cards for a draw to succeed.
bool GenerateSupply(CSupplyData& supply, const GeneratorSwitches& switches);
