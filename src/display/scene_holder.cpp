/*
 * Keeps at most one running scene and orders its frame: the overlay tree updates before the scene,
 * and draws after it so it lies on top.
 */
#include "display/scene_holder.h"

#include "shell/current_instance.h"

CSceneHolder::CSceneHolder() : overlayRoot(new CDisplayObject(nullptr, 0)) {}

int32_t CSceneHolder::CreateScene(std::unique_ptr<CScene> scene) {
    // The refused scene is still owned by the parameter, so it is destroyed when this returns.
    if (currentScene) return -1;
    currentScene = std::move(scene);
    currentScene->Setup();
    return 0;
}

void CSceneHolder::UpdateStep() {
    if (!currentScene) return;
    UpdateTree(overlayRoot.get());
    // The scene's own steps run before its display tree updates, so the tree sees this frame's
    // changes.
    currentScene->PreUpdate();
    currentScene->Update();
    UpdateTree(currentScene->rootObject.get());
}

void CSceneHolder::DrawStep() {
    if (!currentScene) return;
    currentScene->Draw();
    DrawTree(overlayRoot.get());
}

void CSceneHolder::DeleteScene() {
    // Release runs while the scene still exists; reset then destroys it and its tree.
    if (currentScene) currentScene->Release();
    currentScene.reset();
}

CSceneHolder& SceneHolder() { return CurrentInstance<CSceneHolder>::Get(); }
