#pragma once
// A screen of the tool: a root display object with its panels, set up once
// and updated and drawn every frame.
#include <cstdint>
#include <memory>

#include "display/display_object.h"

class CScene {
public:
    CScene();
    virtual ~CScene() = default;  // destroys the whole display tree
    CScene(const CScene&) = delete;
    CScene& operator=(const CScene&) = delete;

    virtual int32_t Setup() = 0;
    virtual int32_t PreUpdate() = 0;
    virtual int32_t Update() = 0;
    // Draws the display tree; a scene may draw more after it.
    virtual int32_t Draw();
    // The scene's last step before it is destroyed at shut-down, while the
    // kit still runs.
    virtual void Release() {}

    std::unique_ptr<CDisplayObject> rootObject;
};

// Gives a panel its scene; set by the scene right after adding the panel.
template <typename Scene>
class CSceneBinder {
public:
    Scene* scene = nullptr;
};
