#include "app/game_manager_ex.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/data_folder_choice.h"
#include "app/process_objects.h"
#include "app/resource_archives.h"
#include "data/config.h"
#include "display/image_manager.h"
#include "display/scene_holder.h"
#include "mainscene/sequence_main.h"
#include "shell/error_message.h"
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

// The first read of the data folder; a folder without any data ends the start
// with a message that says which folder it was and how to choose another.
void CGameManagerEX::loadSettings() {
    std::error_code error;
    const std::string folder = std::filesystem::current_path(error).string();
    if (!HoldsToolData(".")) ErrorExit("%s", NoDataMessage(folder).c_str());
    ProcessObjects::Current().config->ReadSettings();
}
void CGameManagerEX::loadImagesAndFonts() { ImageManager().LoadImages(0); }
void CGameManagerEX::createScene() { SceneHolder().CreateScene(std::make_unique<Sequence_Main>()); }
void CGameManagerEX::updateScene() { SceneHolder().UpdateStep(); }
void CGameManagerEX::drawScene() { SceneHolder().DrawStep(); }
void CGameManagerEX::deleteScene() { SceneHolder().DeleteScene(); }
