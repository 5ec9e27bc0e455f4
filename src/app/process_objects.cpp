/*
 * Creates the per-process objects, registers all of them except the game manager as the current
 * instances of their types, and records the set as current. The destructor undoes this in reverse
 * order, so each object is unregistered before it is destroyed, and the game manager goes last.
 */
#include "app/process_objects.h"

#include <cassert>

#include "app/game_manager_ex.h"
#include "data/config.h"
#include "display/image_manager.h"
#include "display/scene_holder.h"
#include "shell/current_instance.h"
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
    CurrentInstance<CImageManagerEX>::Set(imageManager.get());
    CurrentInstance<CConfigEX>::Set(config.get());
    CurrentInstance<CInputManager>::Set(input.get());
    CurrentInstance<CSceneHolder>::Set(sceneHolder.get());
    current = this;
}

ProcessObjects::~ProcessObjects() {
    CurrentInstance<CSceneHolder>::Clear(sceneHolder.get());
    sceneHolder.reset();
    CurrentInstance<CInputManager>::Clear(input.get());
    input.reset();
    CurrentInstance<CConfigEX>::Clear(config.get());
    config.reset();
    CurrentInstance<CImageManagerEX>::Clear(imageManager.get());
    imageManager.reset();
    gameManager.reset();
    // A set destroyed after another set became current leaves that newer set in place.
    if (current == this) current = nullptr;
}

ProcessObjects& ProcessObjects::Current() {
    assert(current && "process objects are made by the entry point");
    return *current;
}

// Lets code that may run without a set avoid the assertion in Current.
bool ProcessObjects::Exists() { return current != nullptr; }

CGameManagerEX& GameManager() { return *ProcessObjects::Current().gameManager; }
