#include "shell/startup_steps.h"

namespace startup {

void UseResourceArchives() {}
void LoadSettings() {}
void LoadImagesAndFonts() {}
void CreateScene() {}
void UpdateScene() {}
void DrawScene() {}
void DeleteScene() {}

}  // namespace startup
