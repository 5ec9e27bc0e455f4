#include "app/entry_point.h"

#include "app/game_manager_ex.h"
#include "app/process_objects.h"

int RunTool() {
    // A static, so that an exit from inside the program (a fatal data error)
    // still destroys the objects in reverse order of creation.
    static ProcessObjects objects;
    CGameManagerEX& gameManager = *objects.gameManager;
    if (gameManager.initialize() < 0) return 255;
    while (gameManager.runFramePass()) {
    }
    gameManager.shutDown();
    return 0;
}
