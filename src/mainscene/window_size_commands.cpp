/*
 * Window size commands of the main scene. Each picks a size factor, applies it through the kit,
 * stores its text in the config and tells the user through a notice or refusal on the scene.
 * KeepWindowSizeChosenByUser must be called every frame: it counts frames since the last user
 * resize in a file-level counter, then stores the factor once the size settles.
 */
#include "mainscene/window_size_commands.h"

#include <cmath>
#include <optional>

#include "data/config.h"
#include "mainscene/sequence_main.h"
#include "shell/error_message.h"
#include "shell/kit/kit_system.h"
#include "shell/shift_jis_text.h"
#include "shell/window_size.h"

namespace {

// A window manager sends many sizes while the frame is dragged: the size is
// kept once it has stayed for this many frames.
constexpr int kResizeSettleFrames = 30;
// -1 means no user resize is waiting to settle.
int framesSinceUserResize = -1;

// Keeps the factor for the next start and says the window's size.
void StoreFactor(Sequence_Main& scene, double factor) {
    const std::string text = WindowSizeFactorText(factor);
    // The size shown is 1024 x 512 times the factor; 1.5, for example, reads as 1536 x 768.
    const std::string size =
        FormatString(ShiftJisFormat("ウィンドウの大きさ: %s倍 (%ld × %ld)"), text.c_str(),
                     std::lround(1024 * factor), std::lround(512 * factor));
    // The window keeps its new size even when the config cannot be written; only the size for the
    // next start is lost, and that is shown as a refusal.
    if (!Config().StoreWindowSizeText(text)) {
        scene.ShowRefusal(size +
                          ShiftJis("。設定ファイルに書き込めないため、次の起動には残りません"));
        return;
    }
    scene.ShowNotice(size);
}

void SetFactor(Sequence_Main& scene, double factor) {
    kit::SetWindowSizeFactor(factor, -1.0);
    StoreFactor(scene, factor);
}

}  // namespace

void EnlargeWindow(Sequence_Main& scene) {
    const double current = CurrentWindowSizeFactor();
    const std::optional<double> larger = LargerWindowSizeFactor(current, UsableScreenSize());
    if (!larger) {
        // Two refusals: the factor is already the largest in the list, or the next one would not
        // fit the usable screen.
        scene.ShowRefusal(current >= WindowSizeFactors().back()
                              ? ShiftJis("ウィンドウはこれ以上大きくできません")
                              : ShiftJis("ウィンドウをこれ以上大きくすると画面に収まりません"));
        return;
    }
    SetFactor(scene, *larger);
}

void ShrinkWindow(Sequence_Main& scene) {
    const std::optional<double> smaller = SmallerWindowSizeFactor(CurrentWindowSizeFactor());
    if (!smaller) {
        scene.ShowRefusal(ShiftJis("ウィンドウはこれ以上小さくできません"));
        return;
    }
    SetFactor(scene, *smaller);
}

void RestoreNaturalWindowSize(Sequence_Main& scene) { SetFactor(scene, 1.0); }

void KeepWindowSizeChosenByUser(Sequence_Main& scene) {
    if (kit::TakeWindowResizedByUser()) framesSinceUserResize = 0;
    // A resize sets the counter to 0, and each later frame adds one; on the 30th frame the size is
    // stored and the counter goes back to -1. Another resize before then restarts the count.
    if (framesSinceUserResize < 0 || ++framesSinceUserResize < kResizeSettleFrames) return;
    framesSinceUserResize = -1;
    StoreFactor(scene, RoundedWindowSizeFactor(CurrentWindowSizeFactor()));
}
