/*
 * Checks the properties GenerateSupply must keep on the sample catalogue: ten distinct cards from
 * the allowed ranges, unlocked cards ascending by weight, and the composition rules over the card
 * groups below. It also covers the quota distribution, locked slots kept in place, and failures
 * that return false and leave the supply as it was. GeneratorTest loads 80 sample cards before
 * each test and clears the global catalogue afterwards; tests that need other weights call PutCard
 * after that load. Its Generate helper seeds the kit random source and generates once, so each
 * seed gives one reproducible supply, and the recorded cases pin exact supplies for single seeds.
 */
#include "supply/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/card_catalogue.h"
#include "sample_data.h"
#include "shell/kit/kit_random.h"

namespace {

// Card groups as the composition rules treat them, judging by the checks below: quota cards are
// added until their weights reach a drawn quota, at most one optional card may appear, each
// required group must supply at least one card, and with the rules on the always-excluded cards
// never appear.
const std::vector<int> kQuotaCards = {24, 36, 38, 39, 41, 42, 47, 51, 53, 54, 57, 67, 68};
const std::vector<int> kOptionalCards = {44, 45, 46, 55};
// 49 in group A and 59 and 60 in group B fall in the 49-60 range, so with that range off the
// groups shrink to 18-20 and to 32, 34, 35, 46.
const std::vector<int> kRequiredA = {18, 19, 20, 49};
const std::vector<int> kRequiredB = {32, 34, 35, 46, 59, 60};
const std::vector<int> kAlwaysExcluded = {25, 37, 40, 65};

bool In(const std::vector<int>& group, int card) {
    return std::find(group.begin(), group.end(), card) != group.end();
}

int CountIn(const std::vector<int>& group, const std::vector<int>& cards) {
    return static_cast<int>(
        std::count_if(cards.begin(), cards.end(), [&](int card) { return In(group, card); }));
}

std::vector<int> Cards(const CSupplyData& supply) {
    return std::vector<int>(supply.cards, supply.cards + 10);
}

// The cards of the unlocked slots.
std::vector<int> NewCards(const CSupplyData& supply, const GeneratorSwitches& switches) {
    std::vector<int> cards;
    for (int slot = 0; slot < 10; ++slot) {
        if (!switches.slotLock[slot]) cards.push_back(supply.cards[slot]);
    }
    return cards;
}

bool AllDistinct(const std::vector<int>& cards) {
    return std::set<int>(cards.begin(), cards.end()).size() == cards.size();
}

class GeneratorTest : public testing::Test {
protected:
    void SetUp() override { FillSampleCatalogue(80); }
    void TearDown() override { cardCatalogue.clear(); }

    // A failed generation is reported as a test failure naming the seed, but the supply is still
    // returned.
    CSupplyData Generate(unsigned seed, const GeneratorSwitches& switches,
                         CSupplyData supply = CSupplyData()) {
        kit::SeedRandom(seed);
        EXPECT_TRUE(GenerateSupply(supply, switches)) << "seed " << seed;
        return supply;
    }
};

TEST_F(GeneratorTest, TenDistinctCardsWithinTheRangesOfEverySwitchCombination) {
    // Uses the same three switch bits as the recorded tests: bit 0 the rules, bit 1 cards 49-60,
    // bit 2 cards 62 up; that gives 8 combinations, each run with 150 seeds.
    for (int combination = 0; combination < 8; ++combination) {
        GeneratorSwitches switches;
        switches.compositionRules = combination & 1;
        switches.range49to60 = (combination >> 1) & 1;
        switches.range62Up = (combination >> 2) & 1;
        for (unsigned seed = 1; seed <= 150; ++seed) {
            const std::vector<int> cards = Cards(Generate(seed, switches));
            SCOPED_TRACE(testing::Message() << "combination " << combination << " seed " << seed);
            EXPECT_TRUE(AllDistinct(cards));
            for (int card : cards) {
                // The sample pool is 18 to 80 without 48 and 61.
                EXPECT_TRUE(card >= 18 && card <= 80 && card != 48 && card != 61) << card;
                if (!switches.range49to60) {
                    EXPECT_FALSE(card >= 49 && card <= 60) << card;
                }
                if (!switches.range62Up) {
                    EXPECT_LT(card, 62);
                }
            }
            // Weights must not decrease across the slots; cards of equal weight may sit in either
            // order.
            EXPECT_TRUE(std::is_sorted(cards.begin(), cards.end(), [](int a, int b) {
                return FindCard(a)->weight < FindCard(b)->weight;
            }));
        }
    }
}

TEST_F(GeneratorTest, CompositionRulesHold) {
    // The rules stay at their default, which is on, as RecordOrder shows through index 10.
    for (unsigned char range49to60 : {1, 0}) {
        GeneratorSwitches switches;
        switches.range49to60 = range49to60;
        for (unsigned seed = 1; seed <= 300; ++seed) {
            const std::vector<int> cards = Cards(Generate(seed, switches));
            SCOPED_TRACE(testing::Message() << "49-60 " << int(range49to60) << " seed " << seed);
            EXPECT_GE(CountIn(kRequiredA, cards), 1);
            EXPECT_GE(CountIn(kRequiredB, cards), 1);
            EXPECT_LE(CountIn(kOptionalCards, cards), 1);
            EXPECT_EQ(CountIn(kAlwaysExcluded, cards), 0);
            // Quota cards are added until their weight reaches the quota (2 to
            // 9), so only the last one added goes over it; sample weights are
            // 2 to 6.
            int quotaWeight = 0;
            for (int card : cards)
                quotaWeight += In(kQuotaCards, card) ? FindCard(card)->weight : 0;
            EXPECT_GE(quotaWeight, 2);
            // The quota is at most 9, so before the last quota card the weight is at most 8, and a
            // last card weighing at most 6 brings it to at most 14.
            EXPECT_LE(quotaWeight, 9 + 6 - 1);
            // Without 49-60, the members 49, 59 and 60 are unavailable, so the smaller groups must
            // still be met.
            if (!range49to60) {
                EXPECT_GE(CountIn({18, 19, 20}, cards), 1);
                EXPECT_GE(CountIn({32, 34, 35, 46}, cards), 1);
            }
        }
    }
}

// Supplies recorded once with `bwk-supply-maker generate --seed N` on a card
// master of the sample cards 1 to 80. A seed must keep giving the supply it
// gave, so a change to the order or number of random draws shows up here.
struct ReferenceCase {
    const char* name;
    unsigned seed;
    bool rules, range49to60, range62Up;
    std::vector<std::pair<int, int>> locks;  // slot (0-based), card
    std::vector<int> supply;
};

void PrintTo(const ReferenceCase& row, std::ostream* out) { *out << row.name; }

class ReferenceSupplyTest : public GeneratorTest,
                            public testing::WithParamInterface<ReferenceCase> {};

TEST_P(ReferenceSupplyTest, SeedGivesItsRecordedSupply) {
    const ReferenceCase& row = GetParam();
    GeneratorSwitches switches;
    switches.compositionRules = row.rules;
    switches.range49to60 = row.range49to60;
    switches.range62Up = row.range62Up;
    CSupplyData start;
    // Locked cards go into the start supply and their slots are marked locked before the seeded
    // draw.
    for (const auto& [slot, card] : row.locks) {
        switches.slotLock[slot] = 1;
        start.cards[slot] = static_cast<std::int16_t>(card);
    }
    EXPECT_EQ(Cards(Generate(row.seed, switches, start)), row.supply);
}

INSTANTIATE_TEST_SUITE_P(
    Recorded, ReferenceSupplyTest,
    testing::Values(
        ReferenceCase{"Seed1", 1, true, true, true, {}, {55, 80, 27, 72, 68, 33, 24, 19, 59, 79}},
        ReferenceCase{"Seed2", 2, true, true, true, {}, {77, 72, 58, 28, 39, 44, 19, 59, 49, 29}},
        ReferenceCase{"Seed42", 42, true, true, true, {},
                      {36, 21, 32, 68, 73, 58, 54, 44, 19, 34}},
        ReferenceCase{"LargestSeed", 4294967295u, true, true, true, {},
                      {20, 35, 46, 21, 77, 73, 28, 39, 64, 19}},
        ReferenceCase{"NoRulesSeed1", 1, false, true, true, {},
                      {70, 80, 76, 21, 26, 67, 73, 33, 39, 69}},
        ReferenceCase{"No49to60Seed9", 9, true, false, true, {},
                      {35, 30, 75, 41, 46, 71, 76, 18, 23, 64}},
        ReferenceCase{"No62UpSeed11", 11, true, true, false, {},
                      {35, 20, 27, 38, 33, 44, 19, 59, 34, 49}},
        ReferenceCase{"ThreeLocksSeed13", 13, true, true, true, {{0, 80}, {5, 50}, {9, 18}},
                      {80, 51, 46, 56, 73, 50, 78, 54, 49, 18}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeneratorTest, LockedOptionalCardKeepsTheOtherOptionalCardsOut) {
    GeneratorSwitches switches;
    // Slot 4 is locked with optional card 45 under default switches; the at-most-one rule counts
    // the locked card, so no unlocked slot may get any optional card.
    switches.slotLock[4] = 1;
    CSupplyData start;
    start.cards[4] = 45;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        const CSupplyData supply = Generate(seed, switches, start);
        EXPECT_EQ(supply.cards[4], 45);
        EXPECT_EQ(CountIn(kOptionalCards, NewCards(supply, switches)), 0) << "seed " << seed;
    }
}

TEST_F(GeneratorTest, LockedSlotsStayAndTheOthersAscendInWeight) {
    GeneratorSwitches switches;
    // Both optional ranges are off, yet locked 50 and 80 lie outside what may be drawn and must
    // still stay.
    switches.range49to60 = 0;
    switches.range62Up = 0;
    CSupplyData start;
    for (const auto& [slot, card] : {std::pair{0, 80}, {5, 50}, {9, 18}}) {
        switches.slotLock[slot] = 1;
        start.cards[slot] = static_cast<std::int16_t>(card);
    }
    for (unsigned char rules : {1, 0}) {
        switches.compositionRules = rules;
        for (unsigned seed = 1; seed <= 200; ++seed) {
            const CSupplyData supply = Generate(seed, switches, start);
            EXPECT_EQ(supply.cards[0], 80);
            EXPECT_EQ(supply.cards[5], 50);
            EXPECT_EQ(supply.cards[9], 18);
            const std::vector<int> fresh = NewCards(supply, switches);
            // Distinctness covers all ten slots, so no drawn card may repeat a locked one.
            EXPECT_TRUE(AllDistinct(Cards(supply))) << "seed " << seed;
            // Only the unlocked slots must ascend in weight; the locked ones stay where they were
            // put.
            EXPECT_TRUE(std::is_sorted(
                fresh.begin(), fresh.end(),
                [](int a, int b) { return FindCard(a)->weight < FindCard(b)->weight; }))
                << "seed " << seed;
        }
    }
}

TEST_F(GeneratorTest, NineLocksWithRulesWriteTheLightestDrawnCard) {
    // Group A is lighter than every other card, and the locked cards belong
    // to no group, so the rules always draw a card of group A among others.
    for (int card : kRequiredA) PutCard(card, 1);
    GeneratorSwitches switches;
    CSupplyData start;
    const int locked[] = {21, 22, 23, 26, 27, 28, 29, 30, 31};
    for (int slot = 0; slot < 9; ++slot) {
        switches.slotLock[slot] = 1;
        start.cards[slot] = static_cast<std::int16_t>(locked[slot]);
    }
    for (unsigned seed = 1; seed <= 200; ++seed) {
        const CSupplyData supply = Generate(seed, switches, start);
        // The single free slot gets the lightest card drawn, which is the group A card weighing 1
        // against sample weights of 2 to 6.
        EXPECT_TRUE(In(kRequiredA, supply.cards[9])) << "seed " << seed << ": " << supply.cards[9];
        EXPECT_TRUE(std::equal(locked, locked + 9, supply.cards));
    }
}

TEST_F(GeneratorTest, QuotaFollowsItsDistribution) {
    // With every quota card weighing 1, the supply holds exactly quota of them.
    for (int card : kQuotaCards) PutCard(card, 1);
    // 2000 runs, each reseeded with its own seed; every observed quota must be 2, 5, 7 or 9, with
    // shares within 0.04 of 15, 40, 35 and 10 percent.
    const int runs = 2000;
    std::map<int, int> quotas;
    for (unsigned seed = 1; seed <= runs; ++seed) {
        ++quotas[CountIn(kQuotaCards, Cards(Generate(seed, GeneratorSwitches())))];
    }
    const std::map<int, double> expected = {{2, 0.15}, {5, 0.40}, {7, 0.35}, {9, 0.10}};
    for (const auto& [quota, count] : quotas) EXPECT_EQ(expected.count(quota), 1u) << quota;
    for (const auto& [quota, share] : expected) {
        EXPECT_NEAR(static_cast<double>(quotas[quota]) / runs, share, 0.04) << "quota " << quota;
    }
}

TEST_F(GeneratorTest, FillIsUniformOverTheAvailableCards) {
    GeneratorSwitches switches;
    switches.compositionRules = 0;
    // Seeded once, so the 3000 draws continue a single stream.
    kit::SeedRandom(12345);
    CSupplyData supply;
    std::map<int, int> counts;
    const int runs = 3000;
    for (int run = 0; run < runs; ++run) {
        ASSERT_TRUE(GenerateSupply(supply, switches));
        for (int card : Cards(supply)) ++counts[card];
    }
    // Cards 18 to 80 are 63 numbers; without 48 and 61 that leaves 61.
    const int available = 80 - 17 - 2;
    // Every available card must appear at least once.
    ASSERT_EQ(static_cast<int>(counts.size()), available);
    // 3000 runs times 10 slots over 61 cards gives about 491.8 per card, and the 20% tolerance is
    // about 98.
    const double expected = runs * 10.0 / available;
    for (const auto& [card, count] : counts) EXPECT_NEAR(count, expected, expected * 0.2) << card;
}

TEST_F(GeneratorTest, AllTenLockedChangesNothing) {
    GeneratorSwitches switches;
    CSupplyData supply;
    for (int slot = 0; slot < 10; ++slot) {
        switches.slotLock[slot] = 1;
        supply.cards[slot] = static_cast<std::int16_t>(30 + slot);
    }
    const CSupplyData before = supply;
    // With nothing to fill, GenerateSupply returns false and leaves every slot as it was.
    EXPECT_FALSE(GenerateSupply(supply, switches));
    EXPECT_EQ(supply, before);
}

TEST_F(GeneratorTest, LockedNumbersOutsideThePoolStay) {
    GeneratorSwitches switches;
    CSupplyData start;
    // Locked 0 and 5 lie below the pool start of 18; they stay in place, and every drawn card is
    // 18 or more.
    switches.slotLock[2] = switches.slotLock[3] = 1;
    start.cards[2] = 0;
    start.cards[3] = 5;
    for (unsigned seed = 1; seed <= 50; ++seed) {
        const CSupplyData supply = Generate(seed, switches, start);
        EXPECT_EQ(supply.cards[2], 0);
        EXPECT_EQ(supply.cards[3], 5);
        const std::vector<int> fresh = NewCards(supply, switches);
        EXPECT_TRUE(AllDistinct(fresh));
        for (int card : fresh) EXPECT_GE(card, 18);
    }
}

TEST_F(GeneratorTest, CardsWithoutARecordAreNeverGenerated) {
    // Erasing 30 and 33 leaves 78 records; no drawn card may be an erased number or exceed 78, the
    // value cardCount reports.
    cardCatalogue.erase(30);
    cardCatalogue.erase(33);
    for (unsigned char rules : {1, 0}) {
        GeneratorSwitches switches;
        switches.compositionRules = rules;
        for (unsigned seed = 1; seed <= 200; ++seed) {
            for (int card : Cards(Generate(seed, switches))) {
                EXPECT_TRUE(card != 30 && card != 33 && card <= 78) << card;
            }
        }
    }
    EXPECT_EQ(cardCount(), 78);
}

TEST_F(GeneratorTest, SmallestCatalogueThatFillsTenSlots) {
    // 27 sample cards leave exactly ten supply cards, 18 to 27, so with the rules off the draw
    // must take all of them; sorting removes the weight order before comparing.
    FillSampleCatalogue(27);
    GeneratorSwitches switches;
    switches.compositionRules = 0;
    std::vector<int> cards = Cards(Generate(1, switches));
    std::sort(cards.begin(), cards.end());
    EXPECT_EQ(cards, (std::vector<int>{18, 19, 20, 21, 22, 23, 24, 25, 26, 27}));
}

TEST_F(GeneratorTest, ImpossibleDrawsEndAndLeaveTheSupplyAsItWas) {
    CSupplyData start;
    start.name = "before";
    // The name and the cards 1 to 10 make any partial write visible when a draw fails.
    for (int slot = 0; slot < 10; ++slot) start.cards[slot] = static_cast<std::int16_t>(slot + 1);
    // The sizes lie around and below the 27 needed for ten supply cards; 0 and 17 leave no supply
    // card at all.
    for (int size : {0, 17, 18, 20, 26, 30, 40, 45, 47, 50, 62}) {
        FillSampleCatalogue(size);
        for (int combination = 0; combination < 8; ++combination) {
            GeneratorSwitches switches;
            switches.compositionRules = combination & 1;
            switches.range49to60 = (combination >> 1) & 1;
            switches.range62Up = (combination >> 2) & 1;
            for (unsigned seed = 1; seed <= 40; ++seed) {
                kit::SeedRandom(seed);
                CSupplyData supply = start;
                if (!GenerateSupply(supply, switches)) {
                    EXPECT_EQ(supply, start);
                    continue;
                }
                // A draw can only succeed from 27 cards up, and its cards then come from 18 up to
                // the catalogue size.
                EXPECT_GE(size, 27);
                EXPECT_TRUE(AllDistinct(Cards(supply)));
                for (int card : Cards(supply)) EXPECT_TRUE(card >= 18 && card <= size);
            }
        }
    }
}

TEST_F(GeneratorTest, QuotaThatCannotBeReachedGeneratesNothing) {
    // Quota cards weighing 0 never reach a quota of 2 or more, so every draw with the rules on
    // fails and leaves the default supply.
    for (int card : kQuotaCards) PutCard(card, 0);
    CSupplyData supply;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        kit::SeedRandom(seed);
        EXPECT_FALSE(GenerateSupply(supply, GeneratorSwitches()));
        EXPECT_EQ(supply, CSupplyData());
    }
    // With the rules off the quota plays no part, and the same catalogue generates.
    GeneratorSwitches noRules;
    noRules.compositionRules = 0;
    EXPECT_TRUE(GenerateSupply(supply, noRules));
}

// Two locked quota cards of the largest weight meet any quota, although
// their sum is beyond 32 bits: no further quota card is drawn.
TEST_F(GeneratorTest, QuotaWeightsSumBeyond32Bits) {
    // 2147483647 is the largest 32-bit int; two of them sum to 4294967294, beyond the int range.
    PutCard(24, 2147483647);
    PutCard(36, 2147483647);
    GeneratorSwitches switches;
    switches.slotLock[0] = switches.slotLock[1] = 1;
    CSupplyData supply;
    supply.cards[0] = 24;
    supply.cards[1] = 36;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        EXPECT_EQ(CountIn(kQuotaCards, NewCards(Generate(seed, switches, supply), switches)), 0)
            << "seed " << seed;
    }
}

TEST(GeneratorSwitches, RecordOrder) {
    GeneratorSwitches switches;
    // Indexes 0 to 9 map onto slotLock, and 10, 11 and 12 onto compositionRules, range49to60 and
    // range62Up.
    switches[3] = 1;
    switches[10] = 0;
    switches[11] = 0;
    switches[12] = 0;
    EXPECT_EQ(switches.slotLock[3], 1);
    EXPECT_EQ(switches.compositionRules, 0);
    EXPECT_EQ(switches.range49to60, 0);
    EXPECT_EQ(switches.range62Up, 0);
    // A default-constructed switch set has the composition rules on.
    EXPECT_EQ(GeneratorSwitches()[10], 1);
}

}  // namespace
