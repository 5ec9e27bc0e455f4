#pragma once
// What the figures command runs in its children: the real tool in the child
// process on the copy of the sample pack in the working folder, and the bare
// loops that it is measured against.
#include "figures_child.h"

// Per round the CPU microseconds of a main-screen frame with the picker
// closed (mouse over a slot, its preview shown), with the picker open, and
// of a bare frame (clear, copy the canvas to the window, present).
ChildReport MeasureFrames(int rounds, int framesPerBatch);
// Per round the CPU milliseconds that one second of the idle tool costs and
// that of a bare loop paced alike; then the tool's frames of each round.
ChildReport MeasureIdle(int rounds);
// With the window at the size factor: per round the CPU microseconds of a
// main-screen frame (picker closed, mouse over a slot) and of a bare frame
// at the same size, then the frames that the paced tool shows in one second.
ChildReport MeasureFramesAtSize(double factor, int rounds, int framesPerBatch);
// A session of the seconds in real time: the mouse goes over the slots and
// the picker opens, scrolls and closes; reports the frames drawn.
ChildReport RunSession(double seconds);
// Per round GenerateSupply calls per second with the rules on, then off.
ChildReport MeasureGenerate(int rounds);

// The bare counterpart of start-up: opens the kit's window, presents one
// cleared frame and ends the process at once.
int BareFirstFrame();
