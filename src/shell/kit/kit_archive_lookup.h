#pragma once
// Which archive serves a resource path, for the kit's resource access.
#include <memory>
#include <optional>
#include <string>

#include "shell/kit/kit_archive_reader.h"

namespace kit::archive {

struct ArchiveMember {
    std::shared_ptr<const Archive> archive;
    std::string innerPath;
};

// The archive that serves the path and the path inside it, or nothing when
// archives are off or no folder of the path has an archive. The path is
// taken from the working directory, "." and ".." resolved, with slashes or
// backslashes; the first folder from the root down whose archive opens
// wins. The archive found last is remembered, and paths under its folder
// reuse it for as long as its file is unchanged.
std::optional<ArchiveMember> FindServingArchive(const std::string& path);

}  // namespace kit::archive
