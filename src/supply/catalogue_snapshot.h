#pragma once
// The card catalogue as the generator reads it: flat tables by card number,
// built once per catalogue, so that a draw looks up no map entry and counts
// no references.
#include <vector>

struct CatalogueSnapshot {
    static const int kFirstCard = 18;  // the lowest number a draw may take

    int highest = 0;           // cardCount() when built: the highest number a draw may take
    std::vector<int> weights;  // from 0 to the highest card of either; 0 without a record
    // The cards from kFirstCard to highest for each setting of the two range
    // switches (index range49to60 + 2 * range62Up): the number where a draw
    // may take it, else 0.
    std::vector<int> offered[4];

    int WeightOf(int card) const {
        return card >= 0 && card < static_cast<int>(weights.size()) ? weights[card] : 0;
    }
};

// The snapshot of the current catalogue, rebuilt when the catalogue's
// version, size, first or last number moved.
const CatalogueSnapshot& CurrentCatalogueSnapshot();
