#include "shell/kit/kit_resource.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "shell/kit/kit_archive_lookup.h"
#include "shell/kit/kit_system.h"

namespace kit {
namespace {

std::optional<std::vector<unsigned char>> ReadPlainFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

long long PlainFileSize(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<long long>(info.st_size);
}

}  // namespace

// A path under a folder with an archive is served by the archive alone, so
// that a file missing from it is missing, whatever plain files exist.
std::optional<std::vector<unsigned char>> ReadResource(const std::string& path) {
    const auto member = archive::FindServingArchive(path);
    if (!member) return ReadPlainFile(path);
    auto contents = member->archive->ReadFile(member->innerPath);
    if (!contents) AddLogLine("アーカイブの中に指定のファイルは見つかりませんでした:%s\n", path.c_str());
    return contents;
}

long long ResourceSize(const std::string& path) {
    const auto member = archive::FindServingArchive(path);
    if (!member) return PlainFileSize(path);
    return member->archive->FileSize(member->innerPath);
}

}  // namespace kit
