/*
 * Fills a supply's unlocked slots with random cards. GenerateSupply builds a CandidatePool of the
 * offered cards from 18 to cardCount() and removes the locked cards. With the rules switch on,
 * ApplyCompositionRules then adds quota cards until their summed weight reaches a random quota,
 * may add an optional card and adds one card from each required group, then excludes further
 * cards. FillFreeSlots draws uniformly for the remaining slots. The drawn cards are sorted by
 * weight and written into the unlocked slots in slot order; every failing step returns before the
 * supply is touched.
 */
#include "supply/generator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "data/card_catalogue.h"
#include "shell/kit/kit_random.h"

namespace {

const int kFirstCard = 18;
const std::array<int, 13> kQuotaCards = {24, 36, 38, 39, 41, 42, 47, 51, 53, 54, 57, 67, 68};
const std::array<int, 4> kOptionalCards = {44, 45, 46, 55};
const std::array<int, 4> kRequiredCardsA = {18, 19, 20, 49};
const std::array<int, 6> kRequiredCardsB = {32, 34, 35, 46, 59, 60};
const std::array<int, 4> kRuleExclusions = {25, 37, 40, 65};
const int kSometimesExcluded = 74;

template <size_t Size>
bool Contains(const std::array<int, Size>& group, int card) {
    return std::find(group.begin(), group.end(), card) != group.end();
}

// Weight of a card known to the catalogue; 0 for a number without a record.
int WeightOf(int card) {
    const boost::shared_ptr<CCardData> record = FindCard(card);
    return record ? record->weight : 0;
}

// The cards that can still be drawn, one entry per number from 18 to the
// highest: the number while it is available, 0 once excluded or taken.
class CandidatePool {
public:
    CandidatePool(int highest, const GeneratorSwitches& switches) {
        for (int number = kFirstCard; number <= highest; ++number) {
            entries_.push_back(IsOffered(number, switches) ? number : 0);
        }
    }

    bool IsAvailable(int card) const {
        // Numbers below 18 or past the highest are never available, so a locked card outside the
        // pool's range is simply ignored.
        return card >= kFirstCard && card - kFirstCard < Size() && entries_[card - kFirstCard] > 0;
    }
    void Exclude(int card) {
        if (card >= kFirstCard && card - kFirstCard < Size()) entries_[card - kFirstCard] = 0;
    }
    int Size() const { return static_cast<int>(entries_.size()); }
    int AvailableCount() const {
        return static_cast<int>(
            std::count_if(entries_.begin(), entries_.end(), [](int entry) { return entry > 0; }));
    }
    // A uniform draw over the available cards; at least one must be left.
    int DrawAny() {
        for (;;) {
            // Rejection sampling: it redraws until the index hits an available entry, and
            // std::exchange returns that number while marking it taken; callers check
            // AvailableCount first so a card is always left.
            const int index = kit::RandomInt(Size() - 1);
            if (entries_[index] > 0) return std::exchange(entries_[index], 0);
        }
    }

private:
    static bool IsOffered(int number, const GeneratorSwitches& switches) {
        if (number == 48 || number == 61) return false;
        if (number >= 49 && number <= 60 && !switches.range49to60) return false;
        if (number >= 62 && !switches.range62Up) return false;
        return static_cast<bool>(FindCard(number));
    }

    std::vector<int> entries_;
};

// Draws positions of the group until one names an available card; nothing
// when no member is available, since such a draw would never end.
template <size_t Size>
std::optional<int> DrawMember(const std::array<int, Size>& group, const CandidatePool& pool) {
    if (std::none_of(group.begin(), group.end(), [&](int card) { return pool.IsAvailable(card); }))
        return std::nullopt;
    for (;;) {
        // Zeroed positions of the quota copy are always redrawn, because 0 is never available.
        const int card = group[kit::RandomInt(static_cast<int>(Size) - 1)];
        if (pool.IsAvailable(card)) return card;
    }
}

struct Generation {
    CandidatePool pool;
    std::vector<int> lockedCards;
    std::vector<int> drawn;
    int freeSlots = 10;
};

struct RulesState {
    int quota = 0;
    // Weights come from the card master as any 32-bit number; their sum may not fit one.
    std::int64_t weightSum = 0;
    bool optionalPresent = false;
    bool aPresent = false;
    bool bPresent = false;
};

int DrawQuota() {
    const int r = kit::RandomInt(99);
    // One draw picks the quota: r below 15 gives 2, below 55 gives 5, below 90 gives 7, else 9;
    // e.g. r = 60 gives 7.
    return r < 15 ? 2 : r < 55 ? 5 : r < 90 ? 7 : 9;
}

// Adds quota cards until their weight reaches the quota; false when the
// cards left cannot be drawn.
bool FillQuota(Generation& run, RulesState& state) {
    // A copy, so locked quota cards can be zeroed out of the draw without changing kQuotaCards;
    // their weights count toward the quota first.
    std::array<int, 13> quotaCards = kQuotaCards;
    for (int card : run.lockedCards) {
        auto member = std::find(quotaCards.begin(), quotaCards.end(), card);
        if (member == quotaCards.end()) continue;
        state.weightSum += WeightOf(card);
        *member = 0;
    }
    // When the locked quota cards already reach the quota, nothing is drawn here.
    while (state.weightSum < state.quota) {
        const std::optional<int> card = DrawMember(quotaCards, run.pool);
        if (!card) return false;
        run.drawn.push_back(*card);
        run.pool.Exclude(*card);
        state.weightSum += WeightOf(*card);
    }
    // Once the quota is met, every quota card leaves the pool, so FillFreeSlots adds no more of
    // them.
    for (int card : kQuotaCards) run.pool.Exclude(card);
    return true;
}

bool AddOptionalCard(Generation& run, const RulesState& state) {
    // Drawn on a coin flip, and only when no optional card is locked; the chosen card is not
    // excluded singly because the loop below excludes the whole group.
    if (!state.optionalPresent && kit::RandomInt(1) == 0) {
        const std::optional<int> card = DrawMember(kOptionalCards, run.pool);
        if (!card) return false;
        run.drawn.push_back(*card);
    }
    for (int card : kOptionalCards) run.pool.Exclude(card);
    return true;
}

template <size_t Size>
bool AddRequiredCard(Generation& run, const std::array<int, Size>& group, bool present) {
    if (present) return true;
    const std::optional<int> card = DrawMember(group, run.pool);
    if (!card) return false;
    run.drawn.push_back(*card);
    run.pool.Exclude(*card);
    return true;
}

bool ApplyCompositionRules(Generation& run) {
    RulesState state;
    state.quota = DrawQuota();
    for (int card : run.lockedCards) {
        state.optionalPresent |= Contains(kOptionalCards, card);
        state.aPresent |= Contains(kRequiredCardsA, card);
        state.bPresent |= Contains(kRequiredCardsB, card);
    }
    if (!FillQuota(run, state) || !AddOptionalCard(run, state)) return false;
    // Drawn cards are scanned again because the optional draw may pick 46, which also belongs to
    // group B.
    for (int card : run.drawn) {
        state.aPresent |= Contains(kRequiredCardsA, card);
        state.bPresent |= Contains(kRequiredCardsB, card);
    }
    if (!AddRequiredCard(run, kRequiredCardsA, state.aPresent) ||
        !AddRequiredCard(run, kRequiredCardsB, state.bPresent)) {
        return false;
    }
    for (int card : kRuleExclusions) run.pool.Exclude(card);
    // Card 74 stays in the pool only when RandomInt(3) returns 0.
    if (kit::RandomInt(3) > 0) run.pool.Exclude(kSometimesExcluded);
    return true;
}

bool FillFreeSlots(Generation& run) {
    // Zero or negative when the rules already drew as many cards as there are free slots, or more;
    // then nothing is added.
    const int missing = run.freeSlots - static_cast<int>(run.drawn.size());
    if (missing <= 0) return true;
    // Checked up front so DrawAny is never called on a pool with no card left.
    if (run.pool.AvailableCount() < missing) return false;
    while (static_cast<int>(run.drawn.size()) < run.freeSlots)
        run.drawn.push_back(run.pool.DrawAny());
    return true;
}

}  // namespace

unsigned char& GeneratorSwitches::operator[](int k) {
    if (k < 10) return slotLock[k];
    // 10 and 11 select the rules and 49-60 switches; every other k of 10 or more returns
    // range62Up.
    return k == 10 ? compositionRules : k == 11 ? range49to60 : range62Up;
}

unsigned char GeneratorSwitches::operator[](int k) const {
    // Reuses the non-const overload through const_cast and only reads the result.
    return const_cast<GeneratorSwitches&>(*this)[k];
}

bool GenerateSupply(CSupplyData& supply, const GeneratorSwitches& switches) {
    Generation run{CandidatePool(cardCount(), switches), {}, {}, 10};
    for (int slot = 0; slot < 10; ++slot) {
        if (!switches.slotLock[slot]) continue;
        // Removed from the pool so that no draw can repeat a locked card.
        run.pool.Exclude(supply.cards[slot]);
        run.lockedCards.push_back(supply.cards[slot]);
        --run.freeSlots;
    }
    if (run.freeSlots == 0) return false;
    if (switches.compositionRules && !ApplyCompositionRules(run)) return false;
    if (!FillFreeSlots(run)) return false;
    std::stable_sort(run.drawn.begin(), run.drawn.end(),
                     [](int a, int b) { return WeightOf(a) < WeightOf(b); });
    auto next = run.drawn.begin();
    for (int slot = 0; slot < 10; ++slot) {
        if (switches.slotLock[slot]) continue;
        // next walks the sorted draws, so the unlocked slots receive them in ascending weight from
        // slot 1 on.
        supply.cards[slot] = static_cast<std::int16_t>(*next++);
    }
    return true;
}
