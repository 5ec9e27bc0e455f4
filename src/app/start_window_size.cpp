/*
 * Picks the start factor from the window size text in the settings and passes it to the kit only
 * when it differs from 1.0, the natural size.
 */
#include "app/start_window_size.h"

#include <cstdio>
#include <optional>
#include <string>

#include "data/config.h"
#include "shell/kit/kit_encoding.h"
#include "shell/kit/kit_system.h"
#include "shell/program_message.h"
#include "shell/window_size.h"

namespace {

// A stored factor that the screen cannot hold gives way to the largest one
// it can.
double StartFactor(const CConfigEX& config) {
    const std::string& text = config.WindowSizeText();
    // No stored text means a first start, so the factor comes from the full and the usable screen
    // size.
    if (text.empty()) return FirstStartWindowSizeFactor(ScreenSize(), UsableScreenSize());
    const std::optional<double> stored = ParseWindowSizeFactor(text);
    if (!stored) {
        PrintProgramMessage(
            "%s: [WINDOW] SIZE=%s is not a size factor from 0.5 to "
            "4; the window opens at its natural size\n",
            config.IniPath().c_str(), kit::Cp932ToUtf8(text).c_str());
        return 1.0;
    }
    // Even a valid stored factor is still fitted to the usable screen.
    return FittingWindowSizeFactor(*stored, UsableScreenSize());
}

}  // namespace

void ApplyStartWindowSize() {
    const double factor = StartFactor(Config());
    if (factor != 1.0) kit::SetWindowSizeFactor(factor, -1.0);
}
