/*
 * Copies the edited supply to the clipboard as text, or replaces its cards, and its name if the
 * text has one, with the supply parsed from the clipboard. Every failure shows a refusal and
 * changes nothing; success shows a notice.
 */
#include "mainscene/clipboard_keys.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "mainscene/main_base.h"
#include "mainscene/sequence_main.h"
#include "shell/kit/kit_clipboard.h"
#include "shell/shift_jis_text.h"
#include "supply/supply_text.h"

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
    // The parser's refusal text follows the prefix, so the user sees why.
    if (!parsed.ok) {
        scene.ShowRefusal(ShiftJis("貼り付け: ") + parsed.refusal);
        return;
    }
    // Without a name in the text, the supply keeps its current name.
    if (parsed.hasName) {
        // The name is cut to the length the name field allows.
        scene.editSupply.name =
            sqmain::FirstCharacters(parsed.supply.name, sqmain::CMainBase::kNameCharacters);
    }
    // Every card slot is overwritten from the parsed supply.
    std::copy(std::begin(parsed.supply.cards), std::end(parsed.supply.cards),
              scene.editSupply.cards);
    scene.edited = true;
    scene.ShowNotice(ShiftJis("クリップボードのサプライを貼り付けました"));
}
