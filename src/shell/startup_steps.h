#pragma once
// The steps of start-up, of each frame and of shut-down that other parts of
// the program provide, in one place so that the game manager reads as a list.

namespace startup {

void UseResourceArchives();
void LoadSettings();
void LoadImagesAndFonts();
void CreateScene();
void UpdateScene();
void DrawScene();
void DeleteScene();

}  // namespace startup
