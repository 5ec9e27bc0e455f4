/*
 * Builds flat weight and offered-card tables from the card catalogue and caches them per thread.
 * CurrentCatalogueSnapshot compares a key of the catalogue's version, size and first and last
 * number with the key the cached snapshot was built from, and calls Build again only when they
 * differ. Build fills the weights for every catalogue number below its end and, for numbers from
 * kFirstCard to highest, the four offered tables, one per setting of the two range switches.
 */
#include "supply/catalogue_snapshot.h"

#include <algorithm>
#include <cstdint>

#include "data/card_catalogue.h"

namespace {

// Every card number that the composition rules name is below this.
const int kGroupCardsEnd = 69;

// What a snapshot was built from; a catalogue changed without a note of the
// change mostly shows in its size or ends.
struct CatalogueKey {
    std::uint64_t version = 0;
    size_t size = 0;
    int first = 0;
    int last = 0;

    static CatalogueKey Current() {
        CatalogueKey key{CardCatalogueVersion(), cardCatalogue.size(), 0, 0};
        if (!cardCatalogue.empty()) {
            key.first = cardCatalogue.begin()->first;
            key.last = cardCatalogue.rbegin()->first;
        }
        return key;
    }
    bool operator==(const CatalogueKey& other) const {
        return version == other.version && size == other.size && first == other.first &&
               last == other.last;
    }
};

bool IsOffered(int number, bool range49to60, bool range62Up) {
    if (number == 48 || number == 61) return false;
    if (number >= 49 && number <= 60 && !range49to60) return false;
    return number < 62 || range62Up;
}

CatalogueSnapshot Build() {
    CatalogueSnapshot snapshot;
    snapshot.highest = cardCount();
    // The weight table reaches at least kGroupCardsEnd entries so every rule card has a slot even
    // in a small catalogue; e.g. highest 40 gives 69 entries, highest 100 gives 101.
    const int end = std::max(snapshot.highest + 1, kGroupCardsEnd);
    snapshot.weights.assign(end, 0);
    for (auto& offered : snapshot.offered)
        offered.assign(std::max(snapshot.highest - CatalogueSnapshot::kFirstCard + 1, 0), 0);
    for (auto card = cardCatalogue.lower_bound(0); card != cardCatalogue.end() && card->first < end;
         ++card) {
        const int number = card->first;
        snapshot.weights[number] = card->second->weight;
        // Numbers below 18 or above highest get a weight but appear in no offered table.
        if (number < CatalogueSnapshot::kFirstCard || number > snapshot.highest) continue;
        for (int setting = 0; setting < 4; ++setting) {
            // setting & 1 is the 49-60 switch and setting & 2 the 62-up switch, matching the index
            // range49to60 + 2 * range62Up; e.g. card 55 is offered only in settings 1 and 3.
            if (IsOffered(number, setting & 1, setting & 2))
                snapshot.offered[setting][number - CatalogueSnapshot::kFirstCard] = number;
        }
    }
    return snapshot;
}

}  // namespace

const CatalogueSnapshot& CurrentCatalogueSnapshot() {
    // Each thread keeps its own key and snapshot; a rebuild on the same thread overwrites the
    // object that earlier returned references point at.
    thread_local CatalogueKey builtFrom;
    thread_local CatalogueSnapshot snapshot;
    const CatalogueKey key = CatalogueKey::Current();
    // The empty check forces a build on the first call, when the default key might already equal
    // the current one.
    if (!(key == builtFrom) || snapshot.weights.empty()) {
        snapshot = Build();
        builtFrom = key;
    }
    return snapshot;
}
