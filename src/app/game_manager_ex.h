#pragma once
// The tool's game manager: the frame loop of the shell with this program's
// settings, resources and scene plugged into its steps.
#include <memory>
#include <optional>
#include <string>

#include "app/data_folder_lock.h"
#include "shell/game_manager.h"
#include "shell/os/os.h"

class CGameManagerEX : public CGameManager {
public:
    int setupBeforeInit() override;
    int setupAfterInit() override;

protected:
    void loadSettings() override;
    void loadImagesAndFonts() override;
    void createScene() override;
    void updateScene() override;
    void drawScene() override;
    void deleteScene() override;

private:
    // Held from the start to the end of the process: one window per data
    // folder.
    std::unique_ptr<os::FileLock> dataFolderLock_;
    // Another window holds the lock: what ends this start.
    std::optional<DataFolderInUse> lockRefusal_;
};
