/*
 * Owns the process-wide managers, makes them in a fixed order and registers the newest instance
 * for Current. The destructor resets them in reverse, frameTimer first although it is not made
 * here. It clears the registration only when this instance is still current.
 */
#include "shell/process_objects.h"

#include <cassert>

#include "data/config.h"
#include "display/image_manager.h"
#include "display/scene_holder.h"
#include "shell/frame_timer.h"
#include "shell/game_manager.h"
#include "shell/input_manager.h"

namespace {
ProcessObjects* current = nullptr;
}

ProcessObjects::ProcessObjects() {
    gameManager = std::make_unique<CGameManagerEX>();
    imageManager = std::make_unique<CImageManagerEX>();
    config = std::make_unique<CConfigEX>();
    input = std::make_unique<CInputManager>();
    sceneHolder = std::make_unique<CSceneHolder>();
    current = this;
}

ProcessObjects::~ProcessObjects() {
    frameTimer.reset();
    sceneHolder.reset();
    input.reset();
    config.reset();
    imageManager.reset();
    gameManager.reset();
    if (current == this) current = nullptr;
}

ProcessObjects& ProcessObjects::Current() {
    assert(current && "process objects are made by the entry point");
    return *current;
}

bool ProcessObjects::Exists() { return current != nullptr; }

CGameManagerEX& GameManager() { return *ProcessObjects::Current().gameManager; }
