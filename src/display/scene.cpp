/*
 * Draws the scene's root display tree; nothing further here.
 */
#include "display/scene.h"

CScene::CScene() : rootObject(std::make_unique<CDisplayObject>(nullptr, 0)) {}

int32_t CScene::Draw() {
    DrawTree(rootObject.get());
    return 0;
}
