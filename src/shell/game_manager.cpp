#include "shell/game_manager.h"

#include <cfenv>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "shell/error_message.h"
#include "shell/event_manager.h"
#include "shell/frame_timer.h"
#include "shell/input_manager.h"
#include "shell/kit/kit.h"
#include "shell/os/os.h"
#include "shell/program_message.h"
#include "shell/window_title.h"

int32_t frameCount = 0;

int32_t FrameCount() { return frameCount; }

namespace {

constexpr int kCanvasWidth = 1024;
constexpr int kCanvasHeight = 512;

// A frame where a capture key was pressed stalls briefly at the end of its
// draw step (a thousand file attribute queries) before the frame wait.
void StallForCaptureKey() {
    for (int i = 0; i < 1000; ++i) (void)os::Exists("");
}

// The random source's seed: the time, or BWK_RANDOM_SEED when set to a
// number, so that a test of the whole program can repeat a session's
// supplies on another build or platform.
unsigned int StartSeed() {
    const std::optional<std::string> chosen = os::EnvironmentValue("BWK_RANDOM_SEED");
    if (chosen && !chosen->empty()) {
        char* end = nullptr;
        const unsigned long seed = std::strtoul(chosen->c_str(), &end, 10);
        if (*end == '\0') return static_cast<unsigned int>(seed);
    }
    return static_cast<unsigned int>(time(nullptr));
}

}  // namespace

void CGameManager::makeKitSettings() {
    kit::SetProgramName(kProgramName);
    kit::SetSystemFontFiles(os::SystemFontFiles());
    kit::SetWindowIconFile("Book/ui/icon.png");
    // The kit lets a second copy start; the data folder's lock turns it away.
    kit::SetLogOutput(false);
    kit::SetUserCloseDestroysWindow(false);
    kit::SetRunWhileInactive(true);
    kit::SetWindowed(true);
    kit::SetWindowResizable(true);
    kit::SetWindowMarginColour(kit::MakeColour(14, 32, 84));
    // The renderer keeps its textures when the window changes size, so there
    // is nothing to restore afterwards.
    kit::SetWaitForVerticalSync(true);
    kit::SetScreenMode(kCanvasWidth, kCanvasHeight, 32, 60);
}

// The loading picture sits in the lower right corner while the pictures load.
void CGameManager::showLoadingPicture() {
    kit::ClearDrawTarget();
    int picture = kit::LoadImage("Book/ui/loading.png");
    int width = 0, height = 0;
    if (kit::GetImageSize(picture, &width, &height) == 0) {
        kit::DrawImageStretched(kCanvasWidth - width, kCanvasHeight - height, kCanvasWidth,
                                kCanvasHeight, picture, true);
    }
    kit::DeleteImage(picture);
    kit::PresentFrame();
}

void CGameManager::makeCanvas() {
    kit::SetDrawableImageCreation(true);
    canvas = kit::MakeImage(kCanvasWidth, kCanvasHeight, false);
    kit::SetDrawableImageCreation(false);
    // Crisp at every window size: the canvas has the window's pixels.
    kit::DrawAtWindowResolution(canvas);
    kit::CacheUnchangedDrawing(canvas);
    kit::SetDrawTarget(canvas);
}

int CGameManager::initialize() {
    kit::SetWindowTitle(ProgramTitle());
    makeKitSettings();
    // Round to nearest; doubles are computed in SSE registers, so there is no
    // extended precision to choose here.
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
    if (setupBeforeInit() < 0) return -1;
    if (kit::Initialize() == -1) return -1;
    if (kit::SetDrawTarget(kit::kBackBuffer) != 0) return -1;
    loadSettings();
    showLoadingPicture();
    ownedFrameTimer_ = std::make_unique<CFrameTimer>();
    frameTimer = ownedFrameTimer_.get();
    mainEventManager = new EventManager();
    loadImagesAndFonts();
    makeCanvas();
    createScene();
    kit::SeedRandom(StartSeed());
    return setupAfterInit() < 0 ? -1 : 0;
}

bool CGameManager::runFramePass() {
    if (kit::ProcessMessages() != 0) return false;
    if (kit::ClearDrawTarget() != 0) return false;
    frameCount += 1;
    if (onFrameBegin() < 0) return false;
    Input().Update();
    keyCommand();
    if (CheckEvent(kEventQuit) != 0) return false;
    if (kit::UserCloseRequested(false)) return false;
    kit::ClearDebugText();
    if (onBeforeUpdate() < 0) return false;
    if (update() < 0) return false;
    if (draw() < 0) return false;
    return true;
}

int CGameManager::update() {
    if (onUpdateBegin() < 0) return -1;
    updateScene();
    mainEventManager->Update();
    return onUpdateEnd() < 0 ? -1 : 0;
}

void CGameManager::presentCanvas() {
    kit::SetDrawTarget(kit::kBackBuffer);
    kit::DrawImageToWindow(canvas);
    kit::PresentFrame();
    kit::SetDrawTarget(canvas);
}

int CGameManager::draw() {
    if (onDrawBegin() < 0) return -1;
    drawScene();
    kit::DrawFormattedText(0, 502, kit::MakeColour(255, 255, 255), "[%.1f]", frameTimer->fps);
    presentCanvas();
    // The pictures left for later are decoded once the first frame shows.
    kit::DecodeLaterImages();
    if (Input().captureKeyPressed) StallForCaptureKey();
    frameTimer->waitFrame();
    return onDrawEnd() < 0 ? -1 : 0;
}

void CGameManager::keyCommand() {
    const CInputManager& input = Input();
    if (input.inputBlocked) return;
    if (input.HeldModifiers() == kCtrlHeld && input.keyCount[kit::kKeyQ] == 1) {
        RaiseEvent("CGameManager::keyCommand", 279, kEventQuit, -1);
    }
}

void CGameManager::shutDown() {
    onRelease();
    delete mainEventManager;
    mainEventManager = nullptr;
    deleteScene();
    kit::End();
}
