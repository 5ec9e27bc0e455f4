#pragma once
// Holds the running scene and an overlay drawn above it.
#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <memory>

#include "display/scene.h"

class CSceneHolder {
public:
    CSceneHolder();
    // Makes the tool's scene current and sets it up; -1 when a scene already runs.
    int32_t CreateScene();
    // The frame's update and draw steps; nothing at all without a scene.
    void UpdateStep();
    void DrawStep();
    void DeleteScene();

    std::unique_ptr<CScene> currentScene;
    boost::shared_ptr<CDisplayObject> overlayRoot;
};

CSceneHolder& SceneHolder();

// The tool's one scene, not yet set up.
std::unique_ptr<CScene> MakeToolScene();
