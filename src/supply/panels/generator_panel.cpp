#include "supply/panels/generator_panel.h"

#include "display/image_manager.h"
#include "shell/input_manager.h"
#include "shell/kit/kit_draw.h"

namespace sqmain {

namespace {

constexpr int kSlotCount = 10;
constexpr int kCheckMarkImage = 29;

}  // namespace

CGenerator::CGenerator(CDisplayObject* parent, int32_t ordinal) : CDisplayObject(parent, ordinal) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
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
    for (size_t index = 0; index < switches.size(); ++index) {
        if (switches[index].Contains(input.mouseX, input.mouseY)) {
            Toggle(static_cast<int>(index));
            break;
        }
    }
    return 0;
}

void CGenerator::Toggle(int index) {
    unsigned char* target = switches.at(index).target;
    *target = *target == 0 ? 1 : 0;
}

int32_t CGenerator::Draw() {
    const int checkMark = ImageManager().baseImages[kCheckMarkImage];
    for (const GeneratorSwitch& record : switches) {
        if (*record.target == 1) {
            kit::DrawImageCentred(record.markX, record.markY, 1.0, 0.0, checkMark, true, false);
        }
    }
    return 0;
}

}  // namespace sqmain
