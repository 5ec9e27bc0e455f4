/*
 * Sets the kit's archive switch, extension and key in one call.
 */
#include "app/resource_archives.h"

#include "app/archive_key_setting.h"
#include "shell/kit/kit_archive.h"

void UseResourceArchives() {
    kit::UseArchiveFiles(true);
    kit::SetArchiveExtension("dat");
    kit::SetArchiveKey(ArchiveKeySetting());
}
