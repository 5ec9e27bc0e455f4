#pragma once
// Sample card master files, card catalogues and supplies made up for the
// tests.
#include <string>
#include <vector>

#include "data/supply_database.h"

// The lines, each ended with CR LF.
std::string CrLfLines(const std::vector<std::string>& lines);

// The weight of a sample card: 2 to 6, from its number.
int SampleWeight(int number);
// A card master row of 15 fields: number, name, an unread column, flags,
// picture index (the number), weight and nine attributes 1 to 9.
std::string CardMasterRow(int number, int weight, const std::string& flags = "0");
// A card master file with two header lines and the cards 1 to count.
std::string SampleCardMaster(int count);

// Replaces the program's card catalogue with the cards 1 to count, weighted
// by SampleWeight.
void FillSampleCatalogue(int count);
// Adds or replaces one card of the catalogue.
void PutCard(int number, int weight);

// A supply of the name holding firstCard, firstCard + 1, ... in slots 0 to 9.
CSupplyData Supply(const std::string& name, int firstCard);
// Supplies named "S1", "S2", ... with distinct cards.
std::vector<CSupplyData> NumberedSupplies(int count);
