#pragma once
// Supplies as the command line prints them: card numbers, card names in
// UTF-8, and JSON objects {"name", "cards": [{"number", "name", "cost"}]}.
#include <string>
#include <vector>

#include "data/supply_database.h"

// The ten card numbers, slot 1 first, separated by single spaces.
std::string SupplyNumbers(const CSupplyData& supply);
// The ten card names in UTF-8, slot 1 first, separated by tabs; a card that
// is not in the catalogue gives "?".
std::string SupplyCardNames(const CSupplyData& supply);
// One JSON array of the supplies, one object each, ended by a newline.
// Names are UTF-8; a card that is not in the catalogue has a null name and
// cost. The cost is the card's cost column of the card master.
std::string SuppliesJson(const std::vector<CSupplyData>& supplies);
