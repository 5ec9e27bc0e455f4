#include "app/game_manager_ex.h"

#include <memory>

#include "app/data_folder_choice.h"
#include "app/data_folder_lock.h"
#include "app/missing_data_files.h"
#include "app/process_objects.h"
#include "app/resource_archives.h"
#include "app/start_window_size.h"
#include "data/config.h"
#include "data/session_file.h"
#include "data/stale_temporary_files.h"
#include "data/supply_database.h"
#include "data/supply_list_end.h"
#include "display/image_manager.h"
#include "display/scene_holder.h"
#include "mainscene/sequence_main.h"
#include "shell/error_message.h"
#include "shell/kit/kit.h"
#include "shell/kit/kit_process_window.h"
#include "shell/os/os.h"

// The data folder's lock comes before any file is written; a folder without
// the data gets no lock file, as the start ends at the data check.
// A second start on the folder brings the first window to the front and ends
// there, its refusal on stderr only: whoever started the program twice asked
// for that window, not for a message box. Where the first window cannot be
// brought forward, the refusal also shows in a box (at loadSettings).
int CGameManagerEX::setupBeforeInit() {
    os::ReturnLargeBlocksWhenFreed();
    UseResourceArchives();
    if (!MissingDataFilesMessage()) {
        dataFolderLock_ = LockDataFolder(lockRefusal_);
        if (lockRefusal_) {
            if (lockRefusal_->holder > 0 && kit::ActivateWindowOfProcess(lockRefusal_->holder)) {
                ErrorExit("%s", lockRefusal_->message.c_str());
            }
            return 0;
        }
    }
    RemoveStaleTemporaryFiles(FoldersWrittenFor(
        {kSettingsFileName, kSupplyDataBasePath, kSessionFilePath, kSupplyDataBaseBackupPath}));
    return 0;
}

int CGameManagerEX::setupAfterInit() {
    kit::SetDefaultFontSize(11);
    kit::SetDebugTextFontSize(11);
    kit::SetDrawMode(kit::kDrawBilinear);
    // Alt and F10 are ordinary keys: the window has no menu for them to open.
    return 0;
}

// The first read of the data folder: a start without the files it cannot do
// without ends here, with one message that lists them.
void CGameManagerEX::loadSettings() {
    if (lockRefusal_) ErrorExit("%s", lockRefusal_->message.c_str());
    ExitIfDataFilesMissing();
    ProcessObjects::Current().config->ReadSettings();
    ApplyStartWindowSize();
}
void CGameManagerEX::loadImagesAndFonts() { ImageManager().LoadImages(0); }
void CGameManagerEX::createScene() {
    auto scene = std::make_unique<Sequence_Main>();
    if (std::optional<std::string> notice = TakeDataFolderNotice()) scene->SetStartNotice(*notice);
    SceneHolder().CreateScene(std::move(scene));
}
void CGameManagerEX::updateScene() { SceneHolder().UpdateStep(); }
void CGameManagerEX::drawScene() { SceneHolder().DrawStep(); }
void CGameManagerEX::deleteScene() { SceneHolder().DeleteScene(); }
