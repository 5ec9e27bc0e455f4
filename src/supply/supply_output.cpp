/*
 * Turns supplies into the command line's printed forms: a line of card numbers, a tab-separated
 * line of card names, and one JSON array. Supply and card names are converted from CP932 to UTF-8
 * on the way out. FindCard supplies each card's name and cost, with a fallback when a number has
 * no record.
 */
#include "supply/supply_output.h"

#include <nlohmann/json.hpp>

#include "data/card_catalogue.h"
#include "shell/kit/kit_encoding.h"

namespace {

// Name and cost start as null, so a number with no record still gives all three keys; ordered_json
// keeps them in this order.
nlohmann::ordered_json CardJson(int number) {
    nlohmann::ordered_json card = {{"number", number}, {"name", nullptr}, {"cost", nullptr}};
    if (const auto record = FindCard(number)) {
        card["name"] = kit::Cp932ToUtf8(record->name);
        card["cost"] = record->weight;
    }
    return card;
}

nlohmann::ordered_json SupplyJson(const CSupplyData& supply) {
    nlohmann::ordered_json cards = nlohmann::ordered_json::array();
    for (const std::int16_t number : supply.cards) cards.push_back(CardJson(number));
    return {{"name", kit::Cp932ToUtf8(supply.name)}, {"cards", cards}};
}

}  // namespace

std::string SupplyNumbers(const CSupplyData& supply) {
    std::string line;
    for (int slot = 0; slot < 10; ++slot) {
        line += (slot ? " " : "") + std::to_string(supply.cards[slot]);
    }
    return line;
}

std::string SupplyCardNames(const CSupplyData& supply) {
    std::string line;
    for (int slot = 0; slot < 10; ++slot) {
        const auto record = FindCard(supply.cards[slot]);
        line += (slot ? "\t" : "") + (record ? kit::Cp932ToUtf8(record->name) : std::string("?"));
    }
    return line;
}

std::string SuppliesJson(const std::vector<CSupplyData>& supplies) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const CSupplyData& supply : supplies) array.push_back(SupplyJson(supply));
    // Invalid UTF-8 cannot come from the converter; replace rather than throw all the same.
    return array.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}
