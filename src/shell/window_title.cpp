#include "shell/window_title.h"

#include "bwk_build_info.h"
#include "shell/error_message.h"
#include "shell/kit/kit_system.h"

namespace {

const char* const kProgramName = "BRIARWICK Supply Maker";

}  // namespace

std::string ProgramTitle() {
    return FormatString("%s - Ver %0.3f", kProgramName, kBwkVersionNumber);
}

void ShowUnsavedMark(bool unsaved) { kit::SetWindowTitle((unsaved ? "* " : "") + ProgramTitle()); }
