#include "app/game_manager_ex.h"

#include <memory>

#include "app/process_objects.h"
#include "app/resource_archives.h"
#include "app/start_window_size.h"
#include "data/config.h"
#include "display/image_manager.h"
#include "display/scene_holder.h"
#include "mainscene/sequence_main.h"
#include "shell/kit/kit.h"

int CGameManagerEX::setupBeforeInit() {
    UseResourceArchives();
    return 0;
}

int CGameManagerEX::setupAfterInit() {
    kit::SetDefaultFontSize(11);
    kit::SetDebugTextFontSize(11);
    kit::SetDrawMode(kit::kDrawBilinear);
    // Alt and F10 are ordinary keys: the window has no menu for them to open.
    return 0;
}

void CGameManagerEX::loadSettings() {
    ProcessObjects::Current().config->ReadSettings();
    ApplyStartWindowSize();
}
void CGameManagerEX::loadImagesAndFonts() { ImageManager().LoadImages(0); }
void CGameManagerEX::createScene() { SceneHolder().CreateScene(std::make_unique<Sequence_Main>()); }
void CGameManagerEX::updateScene() { SceneHolder().UpdateStep(); }
void CGameManagerEX::drawScene() { SceneHolder().DrawStep(); }
void CGameManagerEX::deleteScene() { SceneHolder().DeleteScene(); }
