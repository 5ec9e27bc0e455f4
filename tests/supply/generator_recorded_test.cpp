// Supplies that GenerateSupply gave, recorded once for a grid of seeds,
// switch settings, slot locks and catalogues. A seed must keep giving the
// supply it gave: a change to the order or number of random draws, or to the
// weight order of the drawn cards, shows up here.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/card_catalogue.h"
#include "parameter_names.h"
#include "sample_data.h"
#include "shell/kit/kit_random.h"
#include "supply/generator.h"

namespace {

using Locks = std::vector<std::pair<int, int>>;  // slot (0-based), card

// A named list of locks; the recorded rows hold it by reference, so every set is a namespace-scope
// constant that outlives the parameters.
struct LockSet {
    const char* name;
    Locks locks;
};

const LockSet kNoLocks{"NoLocks", {}};
// Cards 80, 50 and 18 locked into the first, sixth and last slots.
const LockSet kThreeLocks{"ThreeLocks", {{0, 80}, {5, 50}, {9, 18}}};
// A quota card, an optional card and one card of each required group.
const LockSet kRuleCardLocks{"RuleCards", {{1, 24}, {3, 45}, {6, 19}, {7, 32}}};
// Nine locks leave only the last slot to generate.
const LockSet kNineLocks{
    "NineLocks", {{0, 21}, {1, 22}, {2, 23}, {3, 26}, {4, 27}, {5, 28}, {6, 29}, {7, 30}, {8, 31}}};
// The numbers 0, 5, -3 and 300 lie outside the supply pool; the recorded rows show them kept in
// their slots.
const LockSet kOutsideLocks{"OutsidePool", {{2, 0}, {3, 5}, {4, -3}, {8, 300}}};
// GridDigest walks these sets in this order and hands each cell the next seed, so reordering or
// adding a set changes every later cell and therefore the digests.
const LockSet kLockSets[] = {kNoLocks, kThreeLocks, kRuleCardLocks, kNineLocks, kOutsideLocks};

// Switch settings 0 to 7: bit 0 the rules, bit 1 cards 49-60, bit 2 cards 62 up.
GeneratorSwitches Switches(int setting, const Locks& locks) {
    GeneratorSwitches switches;
    // Setting 5 is binary 101: rules on, cards 49-60 off, cards 62 up on, as in the row
    // NoLocks_Rules_No49to60_Seed1000.
    switches.compositionRules = setting & 1;
    switches.range49to60 = (setting >> 1) & 1;
    switches.range62Up = (setting >> 2) & 1;
    // Lock pairs hold 0-based slots, which index slotLock directly.
    for (const auto& lock : locks) switches.slotLock[lock.first] = 1;
    return switches;
}

// The ten cards after the next draw of the random source; empty when the
// draw failed.
std::vector<int> Draw(int setting, const Locks& locks) {
    CSupplyData supply;
    // A fresh CSupplyData is used for each draw, and only the locked slots are written beforehand,
    // because GenerateSupply keeps locked slots as they are.
    for (const auto& [slot, card] : locks) supply.cards[slot] = static_cast<std::int16_t>(card);
    // A failed draw gives an empty vector, which the rows record as {}.
    if (!GenerateSupply(supply, Switches(setting, locks))) return {};
    return std::vector<int>(supply.cards, supply.cards + 10);
}

// One recorded row: name is the gtest name, setting holds the three switch bits, and locks refers
// to one of the constant sets above.
struct RecordedSupply {
    const char* name;
    unsigned seed;
    int setting;
    const LockSet& locks;
    std::vector<int> supply;  // empty: the draw fails
};

class RecordedSupplyTest : public testing::TestWithParam<RecordedSupply> {
protected:
    void SetUp() override { FillSampleCatalogue(80); }
    void TearDown() override { cardCatalogue.clear(); }
};

TEST_P(RecordedSupplyTest, SeedGivesItsRecordedSupply) {
    const RecordedSupply& row = GetParam();
    // Each row seeds once and draws once, so only the first draw after the seed is pinned.
    kit::SeedRandom(row.seed);
    EXPECT_EQ(Draw(row.setting, row.locks.locks), row.supply);
}

// Successive draws in every cell of settings by lock sets, on one catalogue,
// folded into one number (64-bit FNV-1a over the cards and the failures).
// Each cell seeds once and then draws from the same stream.
std::uint64_t GridDigest(int drawsPerCell) {
    // Starts at the 64-bit FNV-1a offset basis.
    std::uint64_t digest = 14695981039346656037ull;
    auto add = [&](int value) {
        // Each value is cast to 32 bits before the xor, so a negative locked card such as -3 goes
        // in as its two's complement bit pattern; the unsigned product wraps modulo 2^64.
        digest = (digest ^ static_cast<std::uint32_t>(value)) * 1099511628211ull;
    };
    // 5 lock sets by 8 settings make 40 cells, seeded 1 to 40 in turn; at 200 draws per cell, 8000
    // draws go into the digest.
    unsigned seed = 1;
    for (const LockSet& lockSet : kLockSets) {
        for (int setting = 0; setting < 8; ++setting) {
            kit::SeedRandom(seed++);
            for (int draw = 0; draw < drawsPerCell; ++draw) {
                const std::vector<int> cards = Draw(setting, lockSet.locks);
                // The size goes in first, so a failure adds a lone 0 while a success adds 10
                // followed by its cards.
                add(static_cast<int>(cards.size()));
                for (int card : cards) add(card);
            }
        }
    }
    return digest;
}

// A catalogue setup paired with the digest that GridDigest(200) gave on it.
struct RecordedGrid {
    const char* name;
    std::function<void()> fillCatalogue;
    std::uint64_t digest;
};

class RecordedGridTest : public testing::TestWithParam<RecordedGrid> {
protected:
    // There is no SetUp: fillCatalogue is the only thing that loads cards, and TearDown empties
    // the catalogue again.
    void TearDown() override { cardCatalogue.clear(); }
};

TEST_P(RecordedGridTest, SeedsGiveTheirRecordedSupplies) {
    GetParam().fillCatalogue();
    EXPECT_EQ(GridDigest(200), GetParam().digest);
}

void FillWithHoles() {
    FillSampleCatalogue(80);
    // The three cards are erased from the map directly, leaving holes in the numbering, and
    // NoteCardCatalogueChange is called after the erasures.
    for (int number : {30, 33, 52}) cardCatalogue.erase(number);
    NoteCardCatalogueChange();
}

// 120 cards weighing 0 to 10, so that ties and weightless cards occur.
void FillUneven() {
    cardCatalogue.clear();
    // Weights repeat every 11 numbers: card 1 weighs 7, card 2 weighs 3, card 11 weighs 0, and
    // card 12 weighs 7 again.
    for (int number = 1; number <= 120; ++number) PutCard(number, number * 7 % 11);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Recorded, RecordedSupplyTest, testing::Values(
    RecordedSupply{"NoLocks_NoRules_No49to60_No62Up_Seed1", 1u, 0, kNoLocks, {21, 26, 46, 47, 27, 33, 38, 39, 24, 29}},
    RecordedSupply{"NoLocks_Rules_No49to60_No62Up_Seed2", 2u, 1, kNoLocks, {35, 30, 22, 27, 28, 39, 44, 19, 29, 34}},
    RecordedSupply{"NoLocks_NoRules_No62Up_Seed3", 3u, 2, kNoLocks, {55, 60, 25, 45, 30, 57, 28, 38, 54, 44}},
    RecordedSupply{"NoLocks_Rules_No62Up_Seed42", 42u, 3, kNoLocks, {60, 36, 21, 32, 58, 54, 44, 19, 34, 59}},
    RecordedSupply{"NoLocks_NoRules_No49to60_Seed99", 99u, 4, kNoLocks, {30, 31, 76, 46, 32, 43, 23, 73, 68, 74}},
    RecordedSupply{"NoLocks_Rules_No49to60_Seed1000", 1000u, 5, kNoLocks, {20, 41, 46, 26, 76, 71, 42, 27, 29, 69}},
    RecordedSupply{"NoLocks_NoRules_Seed65535", 65535u, 6, kNoLocks, {60, 46, 36, 37, 68, 43, 73, 34, 74, 29}},
    RecordedSupply{"NoLocks_Rules_Seed4294967295", 4294967295u, 7, kNoLocks, {20, 35, 46, 21, 77, 73, 28, 39, 64, 19}},
    RecordedSupply{"ThreeLocks_NoRules_No49to60_No62Up_Seed42", 42u, 0, kThreeLocks, {80, 35, 41, 26, 27, 50, 32, 38, 29, 18}},
    RecordedSupply{"ThreeLocks_Rules_No49to60_No62Up_Seed99", 99u, 1, kThreeLocks, {80, 31, 47, 42, 32, 50, 23, 34, 29, 18}},
    RecordedSupply{"ThreeLocks_NoRules_No62Up_Seed1000", 1000u, 2, kThreeLocks, {80, 40, 46, 21, 57, 50, 42, 53, 29, 18}},
    RecordedSupply{"ThreeLocks_Rules_No62Up_Seed65535", 65535u, 3, kThreeLocks, {80, 35, 56, 21, 47, 50, 57, 32, 29, 18}},
    RecordedSupply{"ThreeLocks_NoRules_No49to60_Seed4294967295", 4294967295u, 4, kThreeLocks, {80, 35, 36, 47, 62, 50, 77, 73, 64, 18}},
    RecordedSupply{"ThreeLocks_Rules_No49to60_Seed1", 1u, 5, kThreeLocks, {80, 45, 27, 72, 68, 50, 24, 34, 79, 18}},
    RecordedSupply{"ThreeLocks_NoRules_Seed2", 2u, 6, kThreeLocks, {80, 35, 30, 46, 42, 50, 47, 62, 53, 18}},
    RecordedSupply{"ThreeLocks_Rules_Seed3", 3u, 7, kThreeLocks, {80, 60, 30, 76, 62, 50, 68, 19, 29, 18}},
    RecordedSupply{"RuleCards_NoRules_No49to60_No62Up_Seed65535", 65535u, 0, kRuleCardLocks, {46, 24, 36, 45, 37, 43, 19, 32, 34, 29}},
    RecordedSupply{"RuleCards_Rules_No49to60_No62Up_Seed4294967295", 4294967295u, 1, kRuleCardLocks, {35, 24, 21, 45, 26, 28, 19, 32, 33, 23}},
    RecordedSupply{"RuleCards_NoRules_No62Up_Seed1", 1u, 2, kRuleCardLocks, {21, 24, 26, 45, 47, 27, 19, 32, 33, 39}},
    RecordedSupply{"RuleCards_Rules_No62Up_Seed2", 2u, 3, kRuleCardLocks, {30, 24, 58, 45, 28, 49, 19, 32, 29, 34}},
    RecordedSupply{"RuleCards_NoRules_No49to60_Seed3", 3u, 4, kRuleCardLocks, {80, 24, 65, 45, 66, 67, 19, 32, 28, 73}},
    RecordedSupply{"RuleCards_Rules_No49to60_Seed42", 42u, 5, kRuleCardLocks, {35, 24, 36, 45, 26, 21, 19, 32, 63, 29}},
    RecordedSupply{"RuleCards_NoRules_Seed99", 99u, 6, kRuleCardLocks, {30, 24, 31, 45, 51, 76, 19, 32, 43, 74}},
    RecordedSupply{"RuleCards_Rules_Seed1000", 1000u, 7, kRuleCardLocks, {21, 24, 77, 45, 72, 53, 19, 32, 73, 29}},
    RecordedSupply{"NineLocks_NoRules_No49to60_No62Up_Seed2", 2u, 0, kNineLocks, {21, 22, 23, 26, 27, 28, 29, 30, 31, 42}},
    RecordedSupply{"NineLocks_Rules_No49to60_No62Up_Seed3", 3u, 1, kNineLocks, {21, 22, 23, 26, 27, 28, 29, 30, 31, 36}},
    RecordedSupply{"NineLocks_NoRules_No62Up_Seed42", 42u, 2, kNineLocks, {21, 22, 23, 26, 27, 28, 29, 30, 31, 41}},
    RecordedSupply{"NineLocks_Rules_No62Up_Seed99", 99u, 3, kNineLocks, {21, 22, 23, 26, 27, 28, 29, 30, 31, 47}},
    RecordedSupply{"NineLocks_NoRules_No49to60_Seed1000", 1000u, 4, kNineLocks, {21, 22, 23, 26, 27, 28, 29, 30, 31, 40}},
    RecordedSupply{"NineLocks_Rules_No49to60_Seed65535", 65535u, 5, kNineLocks, {21, 22, 23, 26, 27, 28, 29, 30, 31, 45}},
    RecordedSupply{"NineLocks_NoRules_Seed4294967295", 4294967295u, 6, kNineLocks, {21, 22, 23, 26, 27, 28, 29, 30, 31, 36}},
    RecordedSupply{"NineLocks_Rules_Seed1", 1u, 7, kNineLocks, {21, 22, 23, 26, 27, 28, 29, 30, 31, 55}},
    RecordedSupply{"OutsidePool_NoRules_No49to60_No62Up_Seed99", 99u, 0, kOutsideLocks, {30, 31, 0, 5, -3, 46, 32, 43, 300, 23}},
    RecordedSupply{"OutsidePool_Rules_No49to60_No62Up_Seed1000", 1000u, 1, kOutsideLocks, {20, 41, 0, 5, -3, 46, 26, 42, 300, 29}},
    RecordedSupply{"OutsidePool_NoRules_No62Up_Seed65535", 65535u, 2, kOutsideLocks, {60, 46, 0, 5, -3, 36, 37, 43, 300, 34}},
    RecordedSupply{"OutsidePool_Rules_No62Up_Seed4294967295", 4294967295u, 3, kOutsideLocks, {20, 35, 0, 5, -3, 46, 21, 39, 300, 19}},
    RecordedSupply{"OutsidePool_NoRules_No49to60_Seed1", 1u, 4, kOutsideLocks, {70, 76, 0, 5, -3, 21, 26, 67, 300, 39}},
    RecordedSupply{"OutsidePool_Rules_No49to60_Seed2", 2u, 5, kOutsideLocks, {35, 77, 0, 5, -3, 72, 39, 44, 300, 19}},
    RecordedSupply{"OutsidePool_NoRules_Seed3", 3u, 6, kOutsideLocks, {80, 66, 0, 5, -3, 57, 67, 28, 300, 73}},
    RecordedSupply{"OutsidePool_Rules_Seed42", 42u, 7, kOutsideLocks, {36, 68, 0, 5, -3, 54, 44, 19, 300, 34}}),
    RowName());
// clang-format on

INSTANTIATE_TEST_SUITE_P(
    Recorded, RecordedGridTest,
    testing::Values(
        RecordedGrid{"Sample80", [] { FillSampleCatalogue(80); }, 7024658448864173465ull},
        RecordedGrid{"WithHoles", FillWithHoles, 1110211442531123345ull},
        RecordedGrid{"Uneven", FillUneven, 17813310800944080767ull},
        // Too few cards for the rules: most draws fail.
        RecordedGrid{"Small30", [] { FillSampleCatalogue(30); }, 18415726654990966368ull}),
    RowName());

}  // namespace
