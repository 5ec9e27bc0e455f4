#pragma once
// The application object: start-up, the frame loop's passes and shut-down.
#include <cstdint>
#include <memory>

#include "shell/frame_timer.h"

// Frame-loop passes begun so far.
extern int32_t frameCount;
int32_t FrameCount();

class CGameManager {
public:
    int canvas = 0;                     // the 1024 x 512 image every frame is drawn into
    CFrameTimer* frameTimer = nullptr;  // made during start-up

    virtual ~CGameManager() = default;
    // Hooks: a negative result ends the program (except onRelease's).
    virtual int setupBeforeInit() { return 0; }
    virtual int setupAfterInit() { return 0; }
    virtual int onRelease() { return 0; }
    virtual int onFrameBegin() { return 0; }
    virtual int onBeforeUpdate() { return 0; }
    virtual int onUpdateBegin() { return 0; }
    virtual int onUpdateEnd() { return 0; }
    virtual int onDrawBegin() { return 0; }
    virtual int onDrawEnd() { return 0; }

    // Configures the kit, opens the window and loads everything; -1 on failure.
    int initialize();
    // One pass of the frame loop; false when the program is to shut down.
    bool runFramePass();
    // The shut-down sequence short of ending the process.
    void shutDown();

    int update();
    int draw();
    void keyCommand();

protected:
    // The program's own steps, each called at its place in start-up, in every
    // frame, or at shut-down.
    virtual void loadSettings() {}
    virtual void loadImagesAndFonts() {}
    virtual void createScene() {}
    virtual void updateScene() {}
    virtual void drawScene() {}
    virtual void deleteScene() {}

private:
    std::unique_ptr<CFrameTimer> ownedFrameTimer_;

    void makeKitSettings();
    void showLoadingPicture();
    void makeCanvas();
    void presentCanvas();
};
