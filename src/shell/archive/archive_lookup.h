#pragma once
// Which archive serves a resource path. While archives are in use, a path
// below the working directory (the data folder) whose folder X has an
// archive file "X.<extension>" beside it is read from inside that archive,
// and only from there; other paths are read from plain files. Folders at or
// above the working directory are never served by an archive, so that an
// archive left anywhere above the data folder cannot take its files over.
#include <memory>
#include <optional>
#include <string>

#include "shell/archive/archive_reader.h"

namespace archive {

struct ArchiveMember {
    std::shared_ptr<const Archive> archive;
    std::string innerPath;
};

class ArchiveLookup {
public:
    // Off until switched on.
    void Use(bool use);
    bool InUse() const { return use_; }
    // The extension of archive files, without the dot; "dat" unless set.
    void SetExtension(const std::string& extension);
    // The key text that archives were written with; only its first 12
    // characters count. Empty unless set.
    void SetKeyText(const std::string& keyText);

    // The archive that serves the path and the path inside it, or nothing
    // when archives are off or no folder of the path below the working
    // directory has an archive. The path is taken from the working directory,
    // "." and ".." resolved, with slashes or backslashes; the first folder
    // from the working directory down whose archive opens wins. The archive found last is remembered, and paths
    // under its folder reuse it for as long as its file is unchanged.
    std::optional<ArchiveMember> FindServingArchive(const std::string& path);

private:
    // What tells whether an archive file is still the one that was opened.
    struct FileIdentity {
        long long device = 0;
        long long inode = 0;
        long long size = 0;
        long long modifiedNanoseconds = 0;
        bool operator==(const FileIdentity& other) const;
    };
    struct RememberedArchive {
        std::string folder;  // absolute, without a trailing slash
        std::string archivePath;
        FileIdentity identity;
        std::shared_ptr<const Archive> archive;
    };

    static std::optional<FileIdentity> IdentityOf(const std::string& path);
    std::optional<ArchiveMember> FromRemembered(const std::string& absolutePath,
                                                const std::string& base);
    std::shared_ptr<const Archive> OpenAndRemember(const std::string& folder);

    bool use_ = false;
    std::string extension_ = "dat";
    std::string keyText_;
    std::optional<RememberedArchive> remembered_;
};

}  // namespace archive
