#include "app/entry_point.h"

#include <cstdlib>
#include <cstring>

#include "app/game_manager_ex.h"
#include "app/process_objects.h"

namespace {

// For measuring start-up from outside (the figures command): with
// BWK_EXIT_AFTER_FIRST_FRAME=1 the process ends at once after its first
// frame, without shutting down, so that its CPU time is start-up alone.
bool ExitsAfterFirstFrame() {
    const char* value = std::getenv("BWK_EXIT_AFTER_FIRST_FRAME");
    return value && std::strcmp(value, "1") == 0;
}

}  // namespace

int RunTool() {
    // A static, so that an exit from inside the program (a fatal data error)
    // still destroys the objects in reverse order of creation.
    static ProcessObjects objects;
    CGameManagerEX& gameManager = *objects.gameManager;
    if (gameManager.initialize() < 0) return 255;
    const bool exitAfterFirstFrame = ExitsAfterFirstFrame();
    while (gameManager.runFramePass()) {
        if (exitAfterFirstFrame) std::_Exit(0);
    }
    gameManager.shutDown();
    return 0;
}
