#include "supply/generator.h"

#include <algorithm>
#include <array>
#include <boost/container/small_vector.hpp>
#include <boost/container/static_vector.hpp>
#include <cstdint>
#include <optional>
#include <utility>

#include "shell/kit/kit_random.h"
#include "supply/catalogue_snapshot.h"

namespace {

const int kFirstCard = CatalogueSnapshot::kFirstCard;
const std::array<int, 13> kQuotaCards = {24, 36, 38, 39, 41, 42, 47, 51, 53, 54, 57, 67, 68};
const std::array<int, 4> kOptionalCards = {44, 45, 46, 55};
const std::array<int, 4> kRequiredCardsA = {18, 19, 20, 49};
const std::array<int, 6> kRequiredCardsB = {32, 34, 35, 46, 59, 60};
const std::array<int, 4> kRuleExclusions = {25, 37, 40, 65};
const int kSometimesExcluded = 74;

// Room for the drawn cards: the quota cards, one optional card and one card
// of each required group, or the ten slots.
const int kMostDrawnCards = 16;
// Catalogues up to this size are drawn from without allocating.
const int kUsualCatalogueSize = 128;

template <size_t Size>
bool Contains(const std::array<int, Size>& group, int card) {
    return std::find(group.begin(), group.end(), card) != group.end();
}

// The cards that can still be drawn, one entry per number from 18 to the
// highest: the number while it is available, 0 once excluded or taken.
class CandidatePool {
public:
    CandidatePool(const CatalogueSnapshot& catalogue, const GeneratorSwitches& switches)
        : catalogue_(catalogue) {
        const std::vector<int>& offered =
            catalogue.offered[(switches.range49to60 ? 1 : 0) + (switches.range62Up ? 2 : 0)];
        entries_.resize(offered.size(), boost::container::default_init);
        std::copy(offered.begin(), offered.end(), entries_.data());
    }

    int WeightOf(int card) const { return catalogue_.WeightOf(card); }
    bool IsAvailable(int card) const {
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
            const int index = kit::RandomInt(Size() - 1);
            if (entries_[index] > 0) return std::exchange(entries_[index], 0);
        }
    }

private:
    const CatalogueSnapshot& catalogue_;
    boost::container::small_vector<int, kUsualCatalogueSize> entries_;
};

// Draws positions of the group until one names an available card; nothing
// when no member is available, since such a draw would never end.
template <size_t Size>
std::optional<int> DrawMember(const std::array<int, Size>& group, const CandidatePool& pool) {
    if (std::none_of(group.begin(), group.end(), [&](int card) { return pool.IsAvailable(card); }))
        return std::nullopt;
    for (;;) {
        const int card = group[kit::RandomInt(static_cast<int>(Size) - 1)];
        if (pool.IsAvailable(card)) return card;
    }
}

struct Generation {
    Generation(const CatalogueSnapshot& catalogue, const GeneratorSwitches& switches)
        : pool(catalogue, switches) {}

    CandidatePool pool;
    boost::container::static_vector<int, 10> lockedCards;
    boost::container::static_vector<int, kMostDrawnCards> drawn;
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
    return r < 15 ? 2 : r < 55 ? 5 : r < 90 ? 7 : 9;
}

// Adds quota cards until their weight reaches the quota; false when the
// cards left cannot be drawn.
bool FillQuota(Generation& run, RulesState& state) {
    std::array<int, 13> quotaCards = kQuotaCards;
    for (int card : run.lockedCards) {
        auto member = std::find(quotaCards.begin(), quotaCards.end(), card);
        if (member == quotaCards.end()) continue;
        state.weightSum += run.pool.WeightOf(card);
        *member = 0;
    }
    while (state.weightSum < state.quota) {
        const std::optional<int> card = DrawMember(quotaCards, run.pool);
        if (!card) return false;
        run.drawn.push_back(*card);
        run.pool.Exclude(*card);
        state.weightSum += run.pool.WeightOf(*card);
    }
    for (int card : kQuotaCards) run.pool.Exclude(card);
    return true;
}

bool AddOptionalCard(Generation& run, const RulesState& state) {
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
    for (int card : run.drawn) {
        state.aPresent |= Contains(kRequiredCardsA, card);
        state.bPresent |= Contains(kRequiredCardsB, card);
    }
    if (!AddRequiredCard(run, kRequiredCardsA, state.aPresent) ||
        !AddRequiredCard(run, kRequiredCardsB, state.bPresent)) {
        return false;
    }
    for (int card : kRuleExclusions) run.pool.Exclude(card);
    if (kit::RandomInt(3) > 0) run.pool.Exclude(kSometimesExcluded);
    return true;
}

bool FillFreeSlots(Generation& run) {
    const int missing = run.freeSlots - static_cast<int>(run.drawn.size());
    if (missing <= 0) return true;
    if (run.pool.AvailableCount() < missing) return false;
    while (static_cast<int>(run.drawn.size()) < run.freeSlots)
        run.drawn.push_back(run.pool.DrawAny());
    return true;
}

// Ascending weight, cards of one weight in the order drawn; an insertion
// sort, since the few cards do not warrant the buffer of std::stable_sort.
void SortByWeight(Generation& run) {
    auto& cards = run.drawn;
    std::array<int, kMostDrawnCards> weights;
    for (size_t index = 0; index < cards.size(); ++index)
        weights[index] = run.pool.WeightOf(cards[index]);
    for (size_t next = 1; next < cards.size(); ++next) {
        const int card = cards[next];
        const int weight = weights[next];
        size_t hole = next;
        for (; hole > 0 && weights[hole - 1] > weight; --hole) {
            cards[hole] = cards[hole - 1];
            weights[hole] = weights[hole - 1];
        }
        cards[hole] = card;
        weights[hole] = weight;
    }
}

}  // namespace

unsigned char& GeneratorSwitches::operator[](int k) {
    if (k < 10) return slotLock[k];
    return k == 10 ? compositionRules : k == 11 ? range49to60 : range62Up;
}

unsigned char GeneratorSwitches::operator[](int k) const {
    return const_cast<GeneratorSwitches&>(*this)[k];
}

bool GenerateSupply(CSupplyData& supply, const GeneratorSwitches& switches) {
    Generation run(CurrentCatalogueSnapshot(), switches);
    for (int slot = 0; slot < 10; ++slot) {
        if (!switches.slotLock[slot]) continue;
        run.pool.Exclude(supply.cards[slot]);
        run.lockedCards.push_back(supply.cards[slot]);
        --run.freeSlots;
    }
    if (run.freeSlots == 0) return false;
    if (switches.compositionRules && !ApplyCompositionRules(run)) return false;
    if (!FillFreeSlots(run)) return false;
    SortByWeight(run);
    auto next = run.drawn.begin();
    for (int slot = 0; slot < 10; ++slot) {
        if (switches.slotLock[slot]) continue;
        supply.cards[slot] = static_cast<std::int16_t>(*next++);
    }
    return true;
}
