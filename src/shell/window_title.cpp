/*
 * Builds the window title from the program name and version and, when any work is unsaved,
 * prefixes "* " and appends a parenthesized Shift-JIS note naming what is unsaved before setting
 * it as the window title.
 */
#include "shell/window_title.h"

#include "bwk_build_info.h"
#include "shell/error_message.h"
#include "shell/kit/kit_system.h"
#include "shell/shift_jis_text.h"

namespace {

const char* const kProgramName = "BRIARWICK Supply Maker";

}  // namespace

std::string ProgramTitle() {
    return FormatString("%s - Ver %0.3f", kProgramName, kBwkVersionNumber);
}

std::string MarkedTitle(UnsavedWork unsaved) {
    if (!unsaved.Any()) return ProgramTitle();
    std::string note;
    if (unsaved.listUnsaved) note = ShiftJis("リスト未セーブ");
    // The separator goes in only when both notes appear, so a single note stands alone in the
    // parentheses.
    if (unsaved.listUnsaved && unsaved.editUnreflected) note += ", ";
    if (unsaved.editUnreflected) note += ShiftJis("編集未反映");
    return "* " + ProgramTitle() + " (" + note + ")";
}

void ShowUnsavedMark(UnsavedWork unsaved) { kit::SetWindowTitle(MarkedTitle(unsaved)); }
