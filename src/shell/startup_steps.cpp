#include "shell/startup_steps.h"

#include "data/config.h"
#include "shell/process_objects.h"

namespace startup {

void UseResourceArchives() {}
void LoadSettings() { ProcessObjects::Current().config->ReadSettings(); }
void LoadImagesAndFonts() {}
void CreateScene() {}
void UpdateScene() {}
void DrawScene() {}
void DeleteScene() {}

}  // namespace startup
