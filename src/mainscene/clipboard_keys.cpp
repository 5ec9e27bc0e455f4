#include "mainscene/clipboard_keys.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "mainscene/main_base.h"
#include "mainscene/picture_command.h"
#include "mainscene/sequence_main.h"
#include "shell/input_manager.h"
#include "shell/kit/kit_clipboard.h"
#include "shell/kit/kit_input.h"
#include "shell/kit/kit_key_input.h"
#include "shell/shift_jis_text.h"
#include "supply/supply_text.h"

namespace {

bool CtrlKeyWentDown(const CInputManager& input, int scanCode) {
    return input.ctrlCount != 0 && input.keyCount[scanCode] == 1;
}

}  // namespace

void HandleClipboardKeys(Sequence_Main& scene) {
    const CInputManager& input = Input();
    if (input.inputBlocked || kit::GetActiveKeyInput() >= 0) return;
    if (CtrlKeyWentDown(input, kit::kKeyC)) CopyEditSupply(scene);
    if (CtrlKeyWentDown(input, kit::kKeyV)) PasteIntoEditSupply(scene);
    if (CtrlKeyWentDown(input, kit::kKeyE)) SaveSupplyPicture(scene);
}

void CopyEditSupply(Sequence_Main& scene) {
    if (!kit::SetClipboardText(FormatSupplyText(scene.editSupply))) {
        scene.ShowRefusal(ShiftJis("クリップボードにコピーできませんでした"));
        return;
    }
    scene.ShowNotice(ShiftJis("編集中のサプライをクリップボードにコピーしました"));
}

void PasteIntoEditSupply(Sequence_Main& scene) {
    const std::optional<std::string> text = kit::GetClipboardText();
    if (!text) {
        scene.ShowRefusal(ShiftJis("貼り付け: クリップボードにテキストがありません"));
        return;
    }
    ParsedSupplyText parsed = ParseSupplyText(*text);
    if (!parsed.ok) {
        scene.ShowRefusal(ShiftJis("貼り付け: ") + parsed.refusal);
        return;
    }
    if (parsed.hasName) {
        scene.editSupply.name =
            sqmain::FirstCharacters(parsed.supply.name, sqmain::CMainBase::kNameCharacters);
    }
    std::copy(std::begin(parsed.supply.cards), std::end(parsed.supply.cards),
              scene.editSupply.cards);
    scene.edited = true;
    scene.ShowNotice(ShiftJis("クリップボードのサプライを貼り付けました"));
}
