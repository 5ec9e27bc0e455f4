// The card list's picker from the keyboard: typing searches its cards, Left
// and Right move the highlight over the cards found, Enter puts the
// highlighted card into the slot, Escape clears the search or closes.
#include <algorithm>

#include "display/image_manager.h"
#include "mainscene/main_base.h"
#include "mainscene/sequence_main.h"
#include "shell/error_message.h"
#include "shell/input_manager.h"
#include "shell/kit/kit_draw.h"
#include "shell/kit/kit_input.h"
#include "shell/kit/kit_key_input.h"
#include "shell/kit/kit_text.h"
#include "shell/shift_jis_text.h"
#include "supply/panels/card_list.h"
#include "supply/panels/card_list_layout.h"
#include "supply/panels/card_search.h"

namespace sqmain {

using namespace cardlist;

namespace {

// The byte size given to the search's text entry. Shift-JIS double-byte characters take two bytes
// each.
constexpr int kSearchBytes = 32;
// The search field, over the picker's frame right above the strip.
constexpr int kFieldPadding = 5;
// The y at which the count, the hint and the typed text are drawn.
constexpr int kTextY = 209;
constexpr int kHintIndent = 4;

// A count of exactly 1 means the key went down this frame. A held key therefore acts once and does
// not repeat.
bool KeyWentDown(int scanCode) { return Input().keyCount[scanCode] == 1; }

uint32_t White() { return kit::MakeColour(255, 255, 255); }

}  // namespace

// False while closed, when there is no entry, or while another text entry is active.
bool CCardlist::TakesKeys() const {
    return state == kPickerOpen && searchEntry > 0 && kit::GetActiveKeyInput() == searchEntry;
}

void CCardlist::StartSearch() {
    // A new entry is made each time the picker opens; EndSearch deletes it.
    searchEntry = kit::MakeKeyInput(kSearchBytes, false, false, false);
    kit::SetKeyInputTypingOnly(searchEntry, true);
    kit::ActivateKeyInput(searchEntry);
    // The picker opens unfiltered, whatever was typed last time.
    searchText.clear();
    shownCards = pickerCards;
}

void CCardlist::EndSearch() {
    kit::DeleteKeyInput(searchEntry);
    // A zero searchEntry makes TakesKeys false until the next StartSearch.
    searchEntry = 0;
    searchText.clear();
    shownCards = pickerCards;
}

void CCardlist::ResumeSearch() {
    // Reactivates only when no entry is active, so it never takes the keyboard from another entry.
    if (kit::GetActiveKeyInput() < 0) kit::ActivateKeyInput(searchEntry);
}

void CCardlist::UpdateSearch() {
    if (!TakesKeys()) return;
    const std::string typed = kit::GetKeyInputText(searchEntry);
    // Unchanged text leaves the scroll and highlight alone.
    if (typed == searchText) return;
    searchText = typed;
    shownCards = FindCards(pickerCards, searchText);
    if (searchText.empty()) {
        // Clearing the text returns to the slot's own card.
        ShowSlotCard();
        return;
    }
    // A new result starts at the first found card. The highlight is marked as key-driven, so the
    // mouse takes it back only once it moves.
    scrollX = 0.0;
    hoverCard = shownCards.empty() ? -1 : 0;
    keyHighlight = true;
}

bool CCardlist::HandlePickerKeys() {
    if (!TakesKeys()) return false;
    ExplainPasteWithoutText(*scene);
    if (KeyWentDown(kit::kKeyLeft)) MoveHighlight(-1);
    if (KeyWentDown(kit::kKeyRight)) MoveHighlight(1);
    // Ctrl+Enter is the reflect command's.
    const bool plainEnter =
        Input().ctrlCount == 0 && (KeyWentDown(kit::kKeyEnter) || KeyWentDown(kit::kKeyPadEnter));
    if (plainEnter) {
        // Enter with nothing highlighted does nothing and leaves the picker open.
        if (hoverCard < 0 || hoverCard >= static_cast<int32_t>(shownCards.size())) return false;
        PickHighlightedCard();
        return true;
    }
    if (!KeyWentDown(kit::kKeyEscape)) return false;
    if (!searchText.empty()) {
        // The first Escape clears the text and refilters at once; a second Escape closes the
        // picker.
        kit::SetKeyInputText(searchEntry, "");
        UpdateSearch();
        return false;
    }
    ClosePicker();
    return true;
}

void CCardlist::MoveHighlight(int32_t step) {
    const int32_t count = static_cast<int32_t>(shownCards.size());
    if (count == 0) return;
    // From no highlight, either step lands on 0. Otherwise the result is clamped: with 5 cards, +1
    // from position 4 stays at 4.
    hoverCard = std::clamp(hoverCard < 0 ? 0 : hoverCard + step, 0, count - 1);
    keyHighlight = true;
    ScrollIntoView(hoverCard);
}

// The picker closes on the pick, so a notice says what went where.
void CCardlist::PickHighlightedCard() {
    // The pointer is copied before ClosePicker reassigns shownCards, so card stays valid.
    const boost::shared_ptr<CCardData> picked = shownCards[hoverCard];
    const CCardData& card = *picked;
    ClosePicker();
    if (hoverSlot < 0 || hoverSlot >= kSlotCount) return;
    const int32_t slot = hoverSlot;
    // The card is already in the slot, so nothing is put and the notice says so.
    if (scene->editSupply.cards[slot] == card.number) {
        scene->ShowNotice(FormatString(ShiftJisFormat("スロット%dにはもう%sが入っています"),
                                       slot + 1, card.name.c_str()));
        return;
    }
    // Looked up before PutCard changes the slots; -1 means the card was in no other slot.
    const int32_t other = SlotHolding(card.number);
    scene->PutCard(slot, card.number);
    if (other < 0) {
        scene->ShowNotice(FormatString(ShiftJisFormat("スロット%dに%sを入れました"), slot + 1,
                                       card.name.c_str()));
        return;
    }
    scene->ShowNotice(
        FormatString(ShiftJisFormat("スロット%dに%sを入れ、スロット%dと入れ替えました"), slot + 1,
                     card.name.c_str(), other + 1));
}

// The slot that PutCard takes a card from: the last one holding it, or -1.
int32_t CCardlist::SlotHolding(int32_t number) const {
    // Searches from the last slot, so a card held in slots 2 and 7 gives 7.
    for (int32_t slot = kSlotCount - 1; slot >= 0; --slot) {
        if (scene->editSupply.cards[slot] == number) return slot;
    }
    return -1;
}

void CCardlist::ShowSlotCard() {
    // Does nothing when the slot's card is not among the shown cards, for example when the search
    // filtered it out.
    if (hoverSlot < 0 || hoverSlot >= kSlotCount) return;
    const int32_t position = ShownPosition(scene->editSupply.cards[hoverSlot]);
    if (position < 0) return;
    // Centres position p at 246 + 45p + scrollX, so this puts it at 246 + 45 × slot, over the
    // slot. For slot 3 and position 10, scrollX is -315.
    scrollX = static_cast<double>((hoverSlot - position) * kCardPitch);
    hoverCard = position;
    keyHighlight = true;
}

void CCardlist::KeepSlotCardInView() {
    if (hoverSlot < 0 || hoverSlot >= kSlotCount) return;
    const int32_t position = ShownPosition(scene->editSupply.cards[hoverSlot]);
    if (position < 0) return;
    const double x = kCardPitch * position + scrollX + kSlotCentreX;
    // Scrolls only when the card sticks out past 223..673. A card already in view stays where it
    // is.
    if (x - kCardHalfWidth < kStripLeft || x + kCardHalfWidth > kStripRight) {
        scrollX = static_cast<double>((hoverSlot - position) * kCardPitch);
    }
}

void CCardlist::ScrollIntoView(int32_t position) {
    // From the scroll that shows the card over the first slot to the one that
    // shows it over the last.
    const double overFirstSlot = -kCardPitch * position;
    const double overLastSlot = overFirstSlot + kCardPitch * (kSlotCount - 1);
    // For position 12 the range is -540 to -135, so a scrollX of -50 becomes -135.
    scrollX = std::clamp(scrollX, overFirstSlot, overLastSlot);
}

int32_t CCardlist::ShownPosition(int32_t number) const {
    for (size_t position = 0; position < shownCards.size(); ++position) {
        if (shownCards[position]->number == number) return static_cast<int32_t>(position);
    }
    return -1;
}

void CCardlist::DrawSearchField() const {
    const CImageManagerEX& images = ImageManager();
    // The fill is translucent; the outline after it is drawn opaque.
    kit::SetBlendMode(kit::kBlendAlpha, 200);
    kit::DrawBox(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom, kit::MakeColour(24, 32, 64),
                 true);
    kit::SetBlendMode(kit::kBlendNone, 0);
    kit::DrawBox(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom, White(), false);
    const int textLeft = kFieldLeft + kFieldPadding;
    int textRight = kFieldRight - kFieldPadding;
    if (!searchText.empty()) {
        const std::string found =
            FormatString(ShiftJisFormat("%d枚"), static_cast<int>(shownCards.size()));
        DrawFormatText(textRight, kTextY, White(), kit::MakeColour(48, 34, 100), images.smallFont,
                       kAlignRight, "%s", found.c_str());
        // The typed text's area shrinks by the width of the count and one padding, so the text
        // never runs under the count.
        textRight -= kit::MeasureText(found, images.smallFont) + kFieldPadding;
    } else if (!kit::IsKeyInputComposing(searchEntry)) {
        DrawFormatText(textLeft + kHintIndent, kTextY, kit::MakeColour(150, 160, 190),
                       kit::MakeColour(24, 32, 64), images.smallFont, kAlignLeft, "%s",
                       ShiftJis("番号か名前を入力して検索").c_str());
    }
    // Clips to the field's inside, 1 pixel within the outline.
    kit::SetDrawArea(kFieldLeft + 1, kFieldTop + 1, textRight, kFieldBottom - 1);
    kit::SetKeyInputFont(images.smallFont);
    kit::DrawKeyInputInField(textLeft, kTextY, textRight - textLeft, searchEntry);
    kit::ResetDrawArea();
}

void CCardlist::DrawSearchBackdrop() const {
    kit::DrawBox(kStripLeft, kStripTop, kStripRight, kStripBottom, kit::MakeColour(52, 60, 100),
                 true);
}

void CCardlist::DrawEmptyPlaces() const {
    // scrollX can be positive after ShowSlotCard, for example 135 for slot 5 and position 2. The
    // bare place left of the first card is then 223..359.
    const double firstLeft = kStripLeft + scrollX;
    const double lastRight = firstLeft + kCardPitch * static_cast<double>(shownCards.size());
    const uint32_t backdrop = kit::MakeColour(52, 60, 100);
    if (firstLeft > kStripLeft) {
        kit::DrawBox(kStripLeft, kStripTop, static_cast<int>(firstLeft) + 1, kStripBottom,
                     backdrop, true);
    }
    // With 3 cards at scrollX 0, lastRight is 358, so the box covers 358..673.
    if (lastRight < kStripRight) {
        kit::DrawBox(static_cast<int>(lastRight), kStripTop, kStripRight, kStripBottom, backdrop,
                     true);
    }
}

void CCardlist::DrawNoMatch() const {
    // Centred at x = 448, 8 pixels above the strip's centre line.
    DrawFormatText((kStripLeft + kStripRight) / 2, kStripCentreY - 8, White(),
                   kit::MakeColour(48, 34, 100), ImageManager().largeFont, kAlignCentre, "%s",
                   ShiftJis("該当するカードがありません").c_str());
}

}  // namespace sqmain
