#include "shell/kit/kit_archive.h"

#include <sys/stat.h>

#include <filesystem>

#include "shell/kit/kit_archive_lookup.h"
#include "shell/kit/kit_archive_name.h"

namespace kit {
namespace {

const size_t kKeyTextLength = 12;

// What tells whether an archive file is still the one that was opened.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNanoseconds = 0;
    bool operator==(const FileIdentity& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modifiedNanoseconds == other.modifiedNanoseconds;
    }
};

struct RememberedArchive {
    std::string folder;  // absolute, without a trailing slash
    std::string archivePath;
    FileIdentity identity;
    std::shared_ptr<const archive::Archive> archive;
};

struct ArchiveSettings {
    bool use = false;
    std::string extension = "dat";
    std::string keyText;
    std::optional<RememberedArchive> remembered;
};

ArchiveSettings& Current() {
    static ArchiveSettings settings;
    return settings;
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino, info.st_size,
                        info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec};
}

// The names of the absolute path from the root, "." and ".." resolved;
// nothing when the working directory is gone.
std::vector<std::string> AbsoluteNames(const std::string& path) {
    std::string full = path;
    if (path.empty() || path[0] != '/') {
        std::error_code error;
        const std::filesystem::path workingDirectory = std::filesystem::current_path(error);
        if (error) return {};
        full = workingDirectory.string() + "/" + path;
    }
    std::vector<std::string> names;
    for (const std::string& part : archive::SplitPath(full, archive::kShiftJisCodePage)) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!names.empty()) names.pop_back();
        } else {
            names.push_back(part);
        }
    }
    return names;
}

std::string JoinFrom(const std::vector<std::string>& names, size_t first) {
    std::string joined;
    for (size_t index = first; index < names.size(); ++index) {
        joined += (index == first ? "" : "/") + names[index];
    }
    return joined;
}

std::optional<archive::ArchiveMember> FromRemembered(const std::string& absolutePath) {
    auto& remembered = Current().remembered;
    if (!remembered) return std::nullopt;
    const std::string& folder = remembered->folder;
    if (absolutePath.compare(0, folder.size() + 1, folder + "/") != 0) return std::nullopt;
    const auto identity = IdentityOf(remembered->archivePath);
    if (!identity || !(*identity == remembered->identity)) {
        remembered.reset();
        return std::nullopt;
    }
    return archive::ArchiveMember{remembered->archive, absolutePath.substr(folder.size() + 1)};
}

std::shared_ptr<const archive::Archive> OpenAndRemember(const std::string& folder) {
    const std::string archivePath = folder + "." + Current().extension;
    const auto identity = IdentityOf(archivePath);
    if (!identity) return nullptr;
    std::shared_ptr<const archive::Archive> opened =
        archive::Archive::Open(archivePath, archive::MakeWorkingKey(Current().keyText));
    if (opened) Current().remembered = RememberedArchive{folder, archivePath, *identity, opened};
    return opened;
}

}  // namespace

void UseArchiveFiles(bool use) {
    Current().use = use;
    Current().remembered.reset();
}

bool ArchiveFilesInUse() { return Current().use; }

void SetArchiveExtension(const std::string& extension) {
    Current().extension = extension;
    Current().remembered.reset();
}

void SetArchiveKey(const std::string& keyText) {
    Current().keyText = keyText.substr(0, kKeyTextLength);
    Current().remembered.reset();
}

namespace archive {

std::optional<ArchiveMember> FindServingArchive(const std::string& path) {
    if (!Current().use) return std::nullopt;
    const std::vector<std::string> names = AbsoluteNames(path);
    if (names.empty()) return std::nullopt;
    const std::string absolutePath = "/" + JoinFrom(names, 0);
    if (auto member = FromRemembered(absolutePath)) return member;
    std::string folder;
    for (size_t count = 1; count < names.size(); ++count) {
        folder += "/" + names[count - 1];
        if (auto opened = OpenAndRemember(folder))
            return ArchiveMember{opened, JoinFrom(names, count)};
    }
    return std::nullopt;
}

}  // namespace archive
}  // namespace kit
