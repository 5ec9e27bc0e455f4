/*
 * Keeps on/off switches that flip byte flags: ten slot locks spaced at the 45-pixel card pitch,
 * then the composition rules and two range flags. Update flips the switch under a left click,
 * unless input is blocked or the card list's open picker covers the point. Draw puts a check mark
 * on each flag equal to 1. HintAt gives a Shift-JIS hint over the label row of either range
 * switch.
 */
#include "supply/panels/generator_panel.h"

#include "display/image_manager.h"
#include "mainscene/sequence_main.h"
#include "shell/input_manager.h"
#include "shell/kit/kit_draw.h"
#include "shell/shift_jis_text.h"
#include "supply/panels/card_list.h"

namespace sqmain {

namespace {

constexpr int kSlotCount = 10;
constexpr int kCheckMarkImage = 29;

// A range switch's row: its box and its label, from the box's left edge.
constexpr int kLabelRowWidth = 114;
constexpr int kLabelRowHalfHeight = 10;

struct RangeHint {
    int switchIndex;
    const char* text;  // UTF-8
};

// Indices into switches: after the ten locks (0..9) and the composition rules (10), 11 and 12 are
// the two range switches.
constexpr RangeHint kRangeHints[] = {
    {11, u8"オンのとき、ランダム生成はカード49-60も選びます"},
    {12, u8"オンのとき、ランダム生成はカード62以降も選びます"},
};

}  // namespace

CGenerator::CGenerator(CDisplayObject* parent, int32_t ordinal) : CDisplayObject(parent, ordinal) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Each slot's values step by 45 pixels, so each lock follows its strip slot.
        switches.push_back({&flags.slotLock[slot], 233 + 45 * slot, 216, 259 + 45 * slot, 242,
                            246 + 45 * slot, 229});
    }
    switches.push_back({&flags.compositionRules, 532, 87, 558, 113, 545, 100});
    switches.push_back({&flags.range49to60, 532, 107, 558, 133, 545, 120});
    switches.push_back({&flags.range62Up, 532, 127, 558, 153, 545, 140});
}

int32_t CGenerator::Update() {
    const CInputManager& input = Input();
    if (input.inputBlocked || !input.leftClicked) return 0;
    const CCardlist* cardList = scene ? scene->cardList : nullptr;
    // A click on the open picker must not also flip a lock lying under it.
    if (cardList && cardList->state == CCardlist::kPickerOpen &&
        cardList->PickerCovers(input.mouseX, input.mouseY)) {
        return 0;
    }
    for (size_t index = 0; index < switches.size(); ++index) {
        if (switches[index].Contains(input.mouseX, input.mouseY)) {
            Toggle(static_cast<int>(index));
            // At most one switch flips per click.
            break;
        }
    }
    return 0;
}

void CGenerator::Toggle(int index) {
    // Any nonzero value becomes 0 and 0 becomes 1. at() throws on a bad index.
    unsigned char* target = switches.at(index).target;
    *target = *target == 0 ? 1 : 0;
}

std::string CGenerator::HintAt(int32_t x, int32_t y) const {
    for (const RangeHint& hint : kRangeHints) {
        const GeneratorSwitch& row = switches.at(hint.switchIndex);
        // The row runs 114 pixels right from the box's left edge and 10 pixels above and below the
        // mark's y. Right and bottom edges are excluded.
        if (row.left <= x && x < row.left + kLabelRowWidth &&
            row.markY - kLabelRowHalfHeight <= y && y < row.markY + kLabelRowHalfHeight) {
            return ShiftJis(hint.text);
        }
    }
    return "";
}

int32_t CGenerator::Draw() {
    const int checkMark = ImageManager().baseImages[kCheckMarkImage];
    for (const GeneratorSwitch& record : switches) {
        // Only a flag of exactly 1 shows a mark.
        if (*record.target == 1) {
            kit::DrawImageCentred(record.markX, record.markY, 1.0, 0.0, checkMark, true, false);
        }
    }
    return 0;
}

}  // namespace sqmain
