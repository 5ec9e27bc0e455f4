// The resource archive reader: any bytes either open as an archive or are
// refused, and every file of an archive that opens reads back at its size
// or not at all.
#include <cstring>
#include <string>
#include <vector>

#include "archive_seed_key.h"
#include "fuzz_support.h"
#include "shell/archive/archive_reader.h"
#include "shell/archive/archive_table.h"

namespace ka = ::archive;

namespace {

const char kArchivePath[] = "fuzzed.dat";

// The unscrambled table block, as the reader unscrambles it.
std::vector<std::uint8_t> TableBlock(const std::uint8_t* data, const ka::Header& header,
                                     const ka::WorkingKey& key) {
    std::vector<std::uint8_t> block(data + header.nameTableStart,
                                    data + header.nameTableStart + header.tableSize);
    ka::ApplyKey(block.data(), block.size(), key, ka::TableBlockKeyPosition(header));
    return block;
}

// The key under which the archive shows its magic, as the reader picks it.
ka::WorkingKey KeyOf(const std::uint8_t* data) {
    for (const ka::WorkingKey& key : {ka::MakeWorkingKey(kArchiveSeedKey), ka::FixedWorkingKey()}) {
        std::uint8_t magic[2] = {data[0], data[1]};
        ka::ApplyKey(magic, 2, key, 0);
        if (ka::ReadU16(magic) == ka::kMagic) return key;
    }
    Check(false, "an opened archive shows no magic");
    return {};
}

std::string NameAt(const ka::TableView& table, std::uint32_t offset) {
    const char* name = reinterpret_cast<const char*>(table.UpperName(offset));
    return std::string(name, ::strnlen(name, table.NameUnits(offset) * 4u));
}

// The paths of every file entry, by their names as stored in upper case.
std::vector<std::string> FilePaths(const ka::TableView& table) {
    std::vector<std::string> files;
    std::vector<std::pair<std::uint32_t, std::string>> pending = {{0, ""}};
    while (!pending.empty()) {
        const auto [offset, folder] = pending.back();
        pending.pop_back();
        const ka::DirectoryEntry directory = table.Directory(offset);
        for (std::uint64_t index = 0; index < directory.entryCount; ++index) {
            const ka::FileEntry entry =
                table.File(directory.firstEntryOffset + index * table.FileEntrySize());
            const std::string path = folder + NameAt(table, entry.nameOffset);
            if (entry.IsDirectory()) {
                pending.emplace_back(entry.dataOffset, path + "/");
            } else {
                files.push_back(path);
            }
        }
    }
    return files;
}

ka::Header HeaderOf(const std::uint8_t* data, const ka::WorkingKey& key) {
    std::uint8_t bytes[ka::kMaxHeaderSize];
    std::memcpy(bytes, data, 4);
    ka::ApplyKey(bytes, 4, key, 0);
    const size_t size = ka::HeaderSize(ka::ReadU16(bytes + 2));
    std::memcpy(bytes, data, size);
    ka::ApplyKey(bytes, size, key, 0);
    return ka::ParseHeader(bytes);
}

void ReadEveryFile(const ka::Archive& archive, const std::uint8_t* data) {
    const ka::WorkingKey key = KeyOf(data);
    const ka::Header header = HeaderOf(data, key);
    const std::vector<std::uint8_t> block = TableBlock(data, header, key);
    const ka::TableView table(header, block);
    for (const std::string& path : FilePaths(table)) {
        const auto contents = archive.ReadFile(path);
        const long long size = archive.FileSize(path);
        Check(!contents || static_cast<long long>(contents->size()) == size,
              "a file reads back at another size than its entry gives");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    EnterScratchFolder();
    WriteScratchFile(kArchivePath, data, size);
    const auto archive = ka::Archive::Open(kArchivePath, ka::MakeWorkingKey(kArchiveSeedKey));
    if (archive) ReadEveryFile(*archive, data);
    return 0;
}
