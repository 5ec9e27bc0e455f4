#pragma once
// The user's supplies and the supply database file that keeps them,
// "Baggage/Misc/SupplyDataBase.csv": Shift-JIS text with CR LF line ends, two
// header lines, two fixed rows, then one supply per line numbered from 3.
#include <cstdint>
#include <string>
#include <vector>

#include "data/supply_list_end.h"

struct CSupplyData {
    std::string name;  // Shift-JIS
    std::int16_t cards[10] = {};

    bool operator==(const CSupplyData& other) const;
    bool operator!=(const CSupplyData& other) const { return !(*this == other); }
};

extern const char kSupplyDataBasePath[];

// Replaces the list with the supplies of the database file. The list ends at
// the first line of fewer than 12 fields (a line holding a zero byte ends
// there, a line longer than 1023 bytes goes on as the next line); the result
// says which line that was, unless only blank lines follow the last supply.
// A file without supply lines gives an empty list. Card numbers keep their
// low 16 bits. A missing file, a folder in its place or a card field that is
// not a number ends the program with a message (status 255); the list is
// then left as it was.
SupplyListEnd LoadSupplyDataBase(std::vector<CSupplyData>& list);

// Writes the whole list to the database file, replacing the old file in one
// step only once the new one is completely on disk. On any failure shows the
// save failure message, leaves the old file as it was and returns false.
bool SaveSupplyDataBase(const std::vector<CSupplyData>& list);

// The name as the database can keep it: every comma becomes a full-width
// comma and control characters are dropped, so that the name stays one field
// of one line. Double-byte characters are left whole.
std::string MakeStorableSupplyName(const std::string& name);

// The contents of the database file for the list, as SaveSupplyDataBase
// writes them: names as MakeStorableSupplyName makes them, cut where a line
// would be longer than the 1023 bytes that a row can hold.
std::string FormatSupplyDataBase(const std::vector<CSupplyData>& list);
