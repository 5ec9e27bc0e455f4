#pragma once
// Holds the running scene and an overlay drawn above it.
#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <memory>

#include "display/scene.h"

class CSceneHolder {
public:
    CSceneHolder();
    // Makes the scene current and sets it up; -1 when a scene already runs.
    int32_t CreateScene(std::unique_ptr<CScene> scene);
    // The frame's update and draw steps; nothing at all without a scene.
    void UpdateStep();
    void DrawStep();
    void DeleteScene();

    std::unique_ptr<CScene> currentScene;
    boost::shared_ptr<CDisplayObject> overlayRoot;
};

CSceneHolder& SceneHolder();
