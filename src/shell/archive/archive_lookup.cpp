/*
 * Maps a resource path to the archive that serves it. FindServingArchive turns the working
 * directory and the path into absolute name lists and first tries the remembered archive. It then
 * walks the folders below the working directory from the top down and opens the first archive file
 * found beside one of them. The setters change what is looked up, so each one drops the remembered
 * archive. The remembered archive is reused only while its file's device, inode, size and
 * modification time stay the same.
 */
#include "shell/archive/archive_lookup.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "shell/archive/archive_name.h"
#include "shell/os/os.h"

namespace archive {
namespace {

const size_t kKeyTextLength = 12;

// What comes before the first name of an absolute path: "/" on Linux;
// nothing on Windows, where the first name is the drive ("C:").
const std::string kRoot = std::filesystem::path("/x").is_absolute() ? "/" : "";

// The names of the absolute path from the root, "." and ".." resolved;
// nothing when the working directory is gone.
std::vector<std::string> AbsoluteNames(const std::string& path) {
    std::string full = path;
    if (!std::filesystem::path(path).is_absolute()) {
        std::error_code error;
        const std::filesystem::path workingDirectory = std::filesystem::current_path(error);
        if (error) return {};
        // The parts are joined with "/" on every platform, because SplitPath splits at slashes and
        // backslashes alike.
        full = workingDirectory.u8string() + "/" + path;
    }
    std::vector<std::string> names;
    // Splitting with code page 932 means a separator byte inside a double-byte character is not
    // taken as a separator.
    for (const std::string& part : SplitPath(full, kShiftJisCodePage)) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // A ".." at the root stays at the root.
            if (!names.empty()) names.pop_back();
        } else {
            names.push_back(part);
        }
    }
    return names;
}

// Whether names starts with all of base and goes on below it.
bool IsBelow(const std::vector<std::string>& names, const std::vector<std::string>& base) {
    // Strictly below: a path equal to the working directory does not count.
    return names.size() > base.size() && std::equal(base.begin(), base.end(), names.begin());
}

std::string JoinFrom(const std::vector<std::string>& names, size_t first) {
    std::string joined;
    for (size_t index = first; index < names.size(); ++index) {
        joined += (index == first ? "" : "/") + names[index];
    }
    return joined;
}

}  // namespace

bool ArchiveLookup::FileIdentity::operator==(const FileIdentity& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modifiedNanoseconds == other.modifiedNanoseconds;
}

void ArchiveLookup::Use(bool use) {
    use_ = use;
    // The remembered archive was found under the old setting, so it is dropped.
    remembered_.reset();
}

void ArchiveLookup::SetExtension(const std::string& extension) {
    extension_ = extension;
    remembered_.reset();
}

void ArchiveLookup::SetKeyText(const std::string& keyText) {
    keyText_ = keyText.substr(0, kKeyTextLength);
    remembered_.reset();
}

std::optional<ArchiveLookup::FileIdentity> ArchiveLookup::IdentityOf(const std::string& path) {
    const os::FileStatus info = os::StatusOf(path);
    // Missing files and anything that is not a regular file give nothing, so a folder named like
    // an archive is never opened.
    if (!info.regular) return std::nullopt;
    return FileIdentity{info.device, info.fileId, info.size, info.modifiedNanoseconds};
}

std::optional<ArchiveMember> ArchiveLookup::FromRemembered(const std::string& absolutePath,
                                                           const std::string& base) {
    if (!remembered_) return std::nullopt;
    const std::string& folder = remembered_->folder;
    // The working directory may have changed since the archive was remembered, so its folder must
    // still lie below the current base. Comparing with a trailing slash keeps "/g/img" from
    // matching "/g/images".
    if (folder.compare(0, base.size() + 1, base + "/") != 0) return std::nullopt;
    if (absolutePath.compare(0, folder.size() + 1, folder + "/") != 0) return std::nullopt;
    const auto identity = IdentityOf(remembered_->archivePath);
    if (!identity || !(*identity == remembered_->identity)) {
        // A changed or vanished archive file is forgotten, and the caller searches the folders
        // again.
        remembered_.reset();
        return std::nullopt;
    }
    return ArchiveMember{remembered_->archive, absolutePath.substr(folder.size() + 1)};
}

std::shared_ptr<const Archive> ArchiveLookup::OpenAndRemember(const std::string& folder) {
    const std::string archivePath = folder + "." + extension_;
    const auto identity = IdentityOf(archivePath);
    if (!identity) return nullptr;
    // The identity is taken before opening. Only an archive that opens is remembered, and a failed
    // open leaves the earlier one in place.
    std::shared_ptr<const Archive> opened = Archive::Open(archivePath, MakeWorkingKey(keyText_));
    if (opened) remembered_ = RememberedArchive{folder, archivePath, *identity, opened};
    return opened;
}

std::optional<ArchiveMember> ArchiveLookup::FindServingArchive(const std::string& path) {
    if (!use_) return std::nullopt;
    const std::vector<std::string> base = AbsoluteNames(".");
    const std::vector<std::string> names = AbsoluteNames(path);
    if (base.empty() || !IsBelow(names, base)) return std::nullopt;
    const std::string absolutePath = kRoot + JoinFrom(names, 0);
    // A remembered archive whose folder holds the path is used without looking at the other
    // folders.
    if (auto member = FromRemembered(absolutePath, kRoot + JoinFrom(base, 0))) return member;
    std::string folder = kRoot + JoinFrom(base, 0);
    // count is the number of names in the folder tried, and the loop stops before the last name,
    // which is the file itself. Example: base {g} and names {g, img, sub, a.png} try /g/img with
    // inner path sub/a.png, then /g/img/sub with a.png.
    for (size_t count = base.size() + 1; count < names.size(); ++count) {
        folder += "/" + names[count - 1];
        if (auto opened = OpenAndRemember(folder)) return ArchiveMember{opened, JoinFrom(names, count)};
    }
    return std::nullopt;
}

}  // namespace archive
