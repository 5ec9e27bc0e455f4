#pragma once
// The tool's game manager: the frame loop of the shell with this program's
// settings, resources and scene plugged into its steps.
#include "shell/game_manager.h"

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
};
