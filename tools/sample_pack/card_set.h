#pragma once
// The sample pack's own card set and sample supplies. Names are UTF-8.
#include <array>
#include <string>
#include <vector>

// Kind flags of the card master file; a card without any is an action card.
enum CardKindFlag : unsigned {
    kBaneFlag = 0x04,
    kTreasureFlag = 0x20,
    kRenownFlag = 0x40,
};

// The nine attribute columns of the card master file, in column order.
enum CardAttribute { kDraw, kActions, kBuys, kCoins, kRenown, kAttack, kReaction, kTrash, kGain };

struct CardDefinition {
    int number;
    std::string name;
    unsigned flags;
    // The card's cost; the tool orders and balances supplies by it.
    int weight;
    std::array<int, 9> attributes;
};

struct SupplyDefinition {
    std::string name;
    std::array<int, 10> cards;
};

// Cards 1 to 77 in number order: 1..17 basic, 18..77 supply cards.
const std::vector<CardDefinition>& CardSet();
const std::vector<SupplyDefinition>& SampleSupplies();

// "行動", "財貨", "名声" or "災い".
std::string KindName(unsigned flags);
// A line of the village's sayings for the foot of the card.
std::string FlavourText(const CardDefinition& card);
// The rules text of a card, one line per entry.
std::vector<std::string> RulesText(const CardDefinition& card);
