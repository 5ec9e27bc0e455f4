#include "shell/process_objects.h"

#include <cassert>

#include "data/config.h"
#include "shell/frame_timer.h"
#include "shell/game_manager.h"
#include "shell/input_manager.h"

namespace {
ProcessObjects* current = nullptr;
}

ProcessObjects::ProcessObjects() {
    gameManager = std::make_unique<CGameManagerEX>();
    config = std::make_unique<CConfigEX>();
    input = std::make_unique<CInputManager>();
    current = this;
}

ProcessObjects::~ProcessObjects() {
    frameTimer.reset();
    input.reset();
    config.reset();
    gameManager.reset();
    if (current == this) current = nullptr;
}

ProcessObjects& ProcessObjects::Current() {
    assert(current && "process objects are made by the entry point");
    return *current;
}

bool ProcessObjects::Exists() { return current != nullptr; }

CGameManagerEX& GameManager() { return *ProcessObjects::Current().gameManager; }
