#include "shell/window_title.h"

#include "shell/error_message.h"
#include "shell/kit/kit_system.h"

namespace {

const char* const kProgramName = "BRIARWICK Supply Maker";
constexpr double kVersion = 1.01;

}  // namespace

std::string ProgramTitle() { return FormatString("%s - Ver %0.3f", kProgramName, kVersion); }

void ShowUnsavedMark(bool unsaved) { kit::SetWindowTitle((unsaved ? "* " : "") + ProgramTitle()); }
