#pragma once

// Runs the tool: creates the process-wide objects, starts up, runs the frame
// loop and shuts down. Returns the process status: 0 after a normal end, 255
// when start-up failed.
int RunTool();
