#pragma once
// Steps of the window's size factor: one step larger (never past what the
// screen's usable part holds), one step smaller, or back to 1. Each keeps the
// new factor in the settings for the next start and says the new size.
class Sequence_Main;

void EnlargeWindow(Sequence_Main& scene);
void ShrinkWindow(Sequence_Main& scene);
void RestoreNaturalWindowSize(Sequence_Main& scene);
// After the window manager gave the window another size (the user dragged its
// frame), keeps that size once it settles, as the keys do.
void KeepWindowSizeChosenByUser(Sequence_Main& scene);
