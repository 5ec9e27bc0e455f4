/*
 * Builds sample card master text, fills the program's global card catalogue and makes supplies for
 * the tests. SampleWeight derives each weight from the card number, so SampleCardMaster and
 * FillSampleCatalogue describe the same cards.
 */
#include "sample_data.h"

#include "data/card_catalogue.h"

std::string CrLfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Cycles through 2 to 6: card 1 weighs 3, card 4 weighs 6 and card 5 weighs 2.
int SampleWeight(int number) { return 2 + number % 5; }

std::string CardMasterRow(int number, int weight, const std::string& flags) {
    std::string row = std::to_string(number) + ",Card" + std::to_string(number) + ",x," + flags +
                      "," + std::to_string(number) + "," + std::to_string(weight);
    // The nine attribute columns each hold their own index, so CardMasterRow(3, 5) gives
    // "3,Card3,x,0,3,5,1,2,3,4,5,6,7,8,9".
    for (int attribute = 1; attribute <= 9; ++attribute) row += "," + std::to_string(attribute);
    return row;
}

std::string SampleCardMaster(int count) {
    // The first header line is padded with empty fields after its title.
    std::vector<std::string> lines = {"CardDataMaster,,,,,,,,,,,,,,",
                                      "No,Name,Kana,Flags,Image,Cost,"
                                      "A1,A2,A3,A4,A5,A6,A7,A8,A9"};
    for (int number = 1; number <= count; ++number) {
        lines.push_back(CardMasterRow(number, SampleWeight(number)));
    }
    return CrLfLines(lines);
}

void FillSampleCatalogue(int count) {
    cardCatalogue.clear();
    // The change is noted after clearing as well as in each PutCard, so a count of zero still
    // reports the catalogue as changed.
    NoteCardCatalogueChange();
    for (int number = 1; number <= count; ++number) PutCard(number, SampleWeight(number));
}

void PutCard(int number, int weight) {
    boost::shared_ptr<CCardData> card(new CCardData);
    card->number = number;
    card->imageNumber = number;
    card->weight = weight;
    // Order keys are computed only after number, image and weight are set, and before the card
    // enters the catalogue.
    ComputeOrderKeys(*card);
    cardCatalogue[number] = card;
    NoteCardCatalogueChange();
}

CSupplyData Supply(const std::string& name, int firstCard) {
    CSupplyData supply;
    supply.name = name;
    for (int slot = 0; slot < 10; ++slot) {
        supply.cards[slot] = static_cast<int16_t>(firstCard + slot);
    }
    return supply;
}

std::vector<CSupplyData> NumberedSupplies(int count) {
    std::vector<CSupplyData> supplies(count);
    for (int index = 0; index < count; ++index) {
        supplies[index].name = "S" + std::to_string(index + 1);
        for (int slot = 0; slot < 10; ++slot) {
            // Card numbers stay within 18 to 57 because (index + slot) % 40 wraps. Supply 0 holds
            // 18 to 27 and supply 1 holds 19 to 28.
            supplies[index].cards[slot] = static_cast<int16_t>(18 + (index + slot) % 40);
        }
    }
    return supplies;
}
