/*
 * Passes the public archive settings to one function-local ArchiveLookup. ResetArchives replaces
 * that lookup with a default one, which puts every setting back.
 */
#include "shell/kit/kit_archive.h"

#include "internal/kit_state.h"

namespace kit {

archive::ArchiveLookup& Archives() {
    static archive::ArchiveLookup lookup;
    return lookup;
}

void ResetArchives() { Archives() = archive::ArchiveLookup{}; }

void UseArchiveFiles(bool use) { Archives().Use(use); }
bool ArchiveFilesInUse() { return Archives().InUse(); }
void SetArchiveExtension(const std::string& extension) { Archives().SetExtension(extension); }
void SetArchiveKey(const std::string& keyText) { Archives().SetKeyText(keyText); }

}  // namespace kit
