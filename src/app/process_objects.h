#pragma once
// The objects that exist once per process, created in a fixed order and
// destroyed in the reverse order. The entry point keeps one set for the
// whole run; a test may make its own set, which then is the current one.
#include <memory>

class CGameManagerEX;
class CConfigEX;
class CImageManagerEX;
class CSceneHolder;
class CInputManager;

class ProcessObjects {
public:
    ProcessObjects();
    ~ProcessObjects();
    ProcessObjects(const ProcessObjects&) = delete;
    ProcessObjects& operator=(const ProcessObjects&) = delete;

    static ProcessObjects& Current();
    static bool Exists();

    // In order of creation.
    std::unique_ptr<CGameManagerEX> gameManager;
    std::unique_ptr<CImageManagerEX> imageManager;
    std::unique_ptr<CConfigEX> config;
    std::unique_ptr<CInputManager> input;
    std::unique_ptr<CSceneHolder> sceneHolder;
};

CGameManagerEX& GameManager();
