// Whether the list differs from the saved one, told from the run of saved
// supplies that the tracker keeps instead of a copy: checked against a real
// comparison over many random changes, saves and returns to the saved list.
#include "mainscene/saved_list_difference.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Supplies = std::vector<CSupplyData>;

// Few names, so that changes often put back a supply the list held before.
CSupplyData Supply(int name) {
    CSupplyData supply;
    supply.name = std::string(1, static_cast<char>('a' + name));
    return supply;
}

Supplies Changed(Supplies list, std::mt19937& random) {
    const auto pick = [&random](size_t count) {
        return std::uniform_int_distribution<size_t>(0, count)(random);
    };
    const int name = static_cast<int>(pick(3));
    switch (pick(3)) {
        case 0:
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(pick(list.size())),
                        Supply(name));
            break;
        case 1:
            if (!list.empty())
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(pick(list.size() - 1)));
            break;
        case 2:
            if (!list.empty()) list[pick(list.size() - 1)] = Supply(name);
            break;
        default:
            if (list.size() > 1) {
                const size_t row = pick(list.size() - 2);
                std::swap(list[row], list[row + 1]);
            }
            break;
    }
    return list;
}

TEST(SavedListDifferenceTest, TellsAChangedListFromTheSavedOneAfterEveryChange) {
    std::mt19937 random(20261217);
    for (int run = 0; run < 200; ++run) {
        Supplies saved;
        for (int row = 0; row < 8; ++row) saved.push_back(Supply(row % 4));
        SharedSupplyList seen = saved;
        SavedListDifference difference;
        difference.Reset(seen, saved);
        for (int step = 0; step < 60; ++step) {
            const int what = std::uniform_int_distribution<int>(0, 19)(random);
            SharedSupplyList next = what == 0 ? SharedSupplyList(saved) : Changed(*seen, random);
            difference.Follow(seen, next);
            seen = next;
            if (what == 1) {
                saved = *seen;
                difference.MarkSaved();
            }
            ASSERT_EQ(difference.ListUnsaved(), *seen != saved)
                << "run " << run << ", step " << step;
        }
    }
}

TEST(SavedListDifferenceTest, StartsFromASessionThatDiffersFromTheSavedList) {
    const Supplies saved = {Supply(0), Supply(1), Supply(2)};
    const SharedSupplyList restored = Supplies{Supply(0), Supply(3), Supply(2)};
    SavedListDifference difference;
    difference.Reset(restored, saved);
    EXPECT_TRUE(difference.ListUnsaved());
    const SharedSupplyList putBack = saved;
    difference.Follow(restored, putBack);
    EXPECT_FALSE(difference.ListUnsaved());
}

}  // namespace
