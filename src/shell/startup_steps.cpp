/*
 * Each step forwards to the object that does the work. LoadSettings reaches the config through
 * ProcessObjects::Current, so the process objects must exist before it runs.
 */
#include "shell/startup_steps.h"

#include "data/config.h"
#include "display/image_manager.h"
#include "display/scene_holder.h"
#include "shell/archive_key_setting.h"
#include "shell/kit/kit_archive.h"
#include "shell/process_objects.h"

namespace startup {

void UseResourceArchives() {
    kit::UseArchiveFiles(true);
    kit::SetArchiveExtension("dat");
    kit::SetArchiveKey(ArchiveKeySetting());
}
void LoadSettings() { ProcessObjects::Current().config->ReadSettings(); }
void LoadImagesAndFonts() { ImageManager().LoadImages(0); }
void CreateScene() { SceneHolder().CreateScene(); }
void UpdateScene() { SceneHolder().UpdateStep(); }
void DrawScene() { SceneHolder().DrawStep(); }
void DeleteScene() { SceneHolder().DeleteScene(); }

}  // namespace startup
