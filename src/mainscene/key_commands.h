#pragma once
// The keyboard of the main screen: one table of keys, each carrying out the
// same command as its button or click, through the same code.
#include <string>
#include <vector>

class Sequence_Main;

// Carries out the commands of the keys that went down in this frame (and of
// a held key that repeats). Nothing acts while input is blocked or while the
// name field takes keys (nameFieldBusy: it did at the start of this frame or
// does now); keys that type text wait while the picker is open, where its
// search takes them.
void HandleKeyCommands(Sequence_Main& scene, bool nameFieldBusy);
