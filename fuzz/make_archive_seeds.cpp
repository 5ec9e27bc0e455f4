// Writes a handful of small archives for the archive fuzz target into the
// folder given: every format version, stored and compressed files, nested
// folders, names with double-byte characters.
// Usage: bwk-make-archive-seeds FOLDER
#include <cstdio>
#include <fstream>
#include <string>

#include "archive_seed_key.h"
#include "shell/archive/archive_writer.h"

namespace ka = ::archive;

namespace {

// The text's bytes, without a terminating zero.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

ka::ArchiveFolder SampleTree() {
    // Gives the tree a subfolder with one file, so the table has a directory entry below the root.
    ka::ArchiveFolder note{"Note", {{"a.csv", Bytes("1,2,3\r\n4,5,6\r\n"), 0}}, {}, 0};
    ka::ArchiveFolder root;
    root.files = {{"plain.txt", Bytes("short"), 0},
                  {"repeats.bin", Bytes(std::string(300, 'x') + "tail" + std::string(40, 'x')), 0},
                  {"\x83\x5C.txt", Bytes("double-byte name"), 0}};
    root.folders = {note};
    return root;
}

// False when the file cannot be opened or written.
bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const ka::WorkingKey key = ka::MakeWorkingKey(kArchiveSeedKey);
    // Versions 1 to 5, each scrambled with the key that the fuzz target opens archives with.
    for (int version = 1; version <= 5; ++version) {
        const ka::BuiltArchive built = ka::BuildArchive(SampleTree(), key, version);
        const std::string path = folder + "/seed-v" + std::to_string(version) + ".dat";
        // A failed write leaves built.error empty, so the message then shows only the path and an
        // empty reason.
        if (!built.error.empty() || !Write(path, built.bytes)) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), built.error.c_str());
            return 1;
        }
    }
    // The empty tree, under FixedWorkingKey and the writer's default version, gives a seed read
    // under the fixed key, the second key the fuzz target's KeyOf tries.
    const ka::BuiltArchive empty = ka::BuildArchive(ka::ArchiveFolder{}, ka::FixedWorkingKey());
    // Exit status 0 only when every seed was built and written.
    return empty.error.empty() && Write(folder + "/seed-empty-fixed-key.dat", empty.bytes) ? 0 : 1;
}
