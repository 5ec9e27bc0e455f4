#include "shell/kit/kit_resource.h"

#include <sys/stat.h>

#include <fstream>

#include "internal/kit_state.h"
#include "shell/kit/kit_system.h"
#include "shell/kit/kit_encoding.h"

namespace kit {
namespace {

long long PlainFileSize(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<long long>(info.st_size);
}

}  // namespace

// Only regular files: a folder opens as a stream, but reading it fails. Reads
// go through istream::read, which turns a read error into badbit where the
// stream buffer itself would throw.
std::optional<std::vector<unsigned char>> ReadPlainFile(const std::string& path) {
    const long long size = PlainFileSize(path);
    if (size < 0) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    bytes.resize(static_cast<size_t>(in.gcount()));
    // A file that grew since its size was taken is read on to its end.
    char chunk[65536];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

// A path under a folder with an archive is served by the archive alone, so
// that a file missing from it is missing, whatever plain files exist.
std::optional<std::vector<unsigned char>> ReadResource(const std::string& path) {
    const auto member = Archives().FindServingArchive(path);
    if (!member) return ReadPlainFile(path);
    auto contents = member->archive->ReadFile(member->innerPath);
    if (!contents)
        AddLogLine("%s:%s\n", Utf8ToCp932(u8"アーカイブの中に指定のファイルは見つかりませんでした").c_str(),
                   path.c_str());
    return contents;
}

long long ResourceSize(const std::string& path) {
    const auto member = Archives().FindServingArchive(path);
    if (!member) return PlainFileSize(path);
    return member->archive->FileSize(member->innerPath);
}

}  // namespace kit
