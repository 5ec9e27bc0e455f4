#pragma once
// The window's size at start-up: the factor the settings keep, or on a first
// start one chosen for the screen.
void ApplyStartWindowSize();
