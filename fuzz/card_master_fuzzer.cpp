// The card master file through the CSV reader and the card catalogue's
// loader: any bytes either load or end with the loader's message, and a
// refused file leaves the earlier catalogue in place.
#include "data/card_catalogue.h"
#include "fuzz_support.h"

namespace {

CardCatalogue EarlierCatalogue() {
    boost::shared_ptr<CCardData> card(new CCardData);
    card->number = 1;
    card->name = "earlier";
    return {{1, card}};
}

void CheckLoaded() {
    for (const auto& [number, card] : cardCatalogue) {
        Check(card && card->number == number, "a record sits under another number");
    }
    Check(!FindCard(0x7FFFFFFF) || cardCatalogue.count(0x7FFFFFFF) == 1, "FindCard invents a card");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    EnterScratchFolder();
    WriteScratchFile("Melodies/Note/CardDataMaster.csv", data, size);
    const CardCatalogue earlier = EarlierCatalogue();
    cardCatalogue = earlier;
    try {
        LoadCardCatalogue();
    } catch (const ProgramEnded&) {
        Check(cardCatalogue == earlier, "a refused file changed the catalogue");
        return 0;
    }
    CheckLoaded();
    return 0;
}
