#pragma once
// Paces the frame loop to 60 frames a second in blocks of 60 frames and
// measures the frame rate of the last block.

class CFrameTimer {
public:
    int count = 0;      // frame position in the current block, 0..59
    int startTime = 0;  // when the current block began, kit clock ms
    double fps = 0.0;   // rate over the last completed block

    // Once per drawn frame, after the frame has been presented.
    void waitFrame();
};
