// A save that the file system refuses, through the whole program on a copy
// of the sample pack: read-only folders and files, the database or its
// folder replaced or deleted, a full disk, a read-only file system. The save
// gives its message, the tool runs on with the edits, the old file stays as
// it was and no temporary file is left; once the fault is gone, the next save
// succeeds. Where the immutable flag (for the superuser) or a mount is
// not allowed, the row is skipped with the reason.
#ifdef _WIN32
#include <gtest/gtest.h>

TEST(SkippedOnWindows, SaveFaults) { GTEST_SKIP() << "makes its faults with Linux mount namespaces, ioctl and POSIX permissions"; }
#else
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/supply_database.h"
#include "parameter_names.h"
#include "program_under_test.h"
#include "read_only_path.h"
#include "sample_data.h"
#include "screen_layout.h"

namespace {

using namespace layout;
namespace fs = std::filesystem;

const char kMisc[] = "Baggage/Misc";

std::string Failure(const std::string& what) { return what + ": " + std::strerror(errno); }

// A small tmpfs mounted over the database's folder, holding a copy of the
// database; unmounted when the object goes.
class SmallFileSystem {
public:
    ~SmallFileSystem() {
        if (!mountPoint_.empty()) umount2(mountPoint_.c_str(), MNT_DETACH);
    }
    // The reason when the mount is not allowed here, else empty.
    std::string MountOverMisc() {
        std::FILE* file = std::fopen(kSupplyDataBasePath, "rb");
        if (!file) return Failure("cannot read the database");
        std::vector<char> bytes(1 << 16);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
        std::fclose(file);
        const std::string point = fs::absolute(kMisc).string();
        if (mount("tmpfs", point.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16k,mode=0755") !=
            0) {
            return Failure("cannot mount a tmpfs (mount(2) is not allowed here)");
        }
        mountPoint_ = point;
        file = std::fopen(kSupplyDataBasePath, "wb");
        if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
            if (file) std::fclose(file);
            return Failure("cannot copy the database into the tmpfs");
        }
        std::fclose(file);
        return "";
    }
    // Fills the file system to the last byte.
    std::string Fill() {
        std::FILE* filler = std::fopen("Baggage/Misc/filler", "wb");
        if (!filler) return Failure("cannot make the filler");
        const std::vector<char> block(4096, 'f');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        std::fclose(filler);
        return "";
    }
    void Empty() { ASSERT_EQ(std::remove("Baggage/Misc/filler"), 0); }
    std::string Remount(bool readOnly) {
        const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
        if (mount("tmpfs", mountPoint_.c_str(), "tmpfs", flags, "size=16k,mode=0755") != 0) {
            return Failure("cannot remount the tmpfs");
        }
        return "";
    }

private:
    std::string mountPoint_;
};

// What a fault row works on.
struct FaultPlace {
    SmallFileSystem fileSystem;
};

// A way to make the save fail, where the old database is meanwhile, and the
// way back. make returns the reason when the fault cannot be made here.
struct Fault {
    const char* name;
    std::string (*make)(FaultPlace&);
    void (*clear)(FaultPlace&);
    const char* keptFile;
};

void PrintTo(const Fault& row, std::ostream* out) { *out << row.name; }

std::string Renamed(const char* from, const char* to) {
    return std::rename(from, to) == 0 ? "" : Failure(std::string("cannot rename ") + from);
}

const Fault kFaults[] = {
    {"FolderReadOnly", [](FaultPlace&) { return MakeReadOnly(kMisc, 0555); },
     [](FaultPlace&) { EXPECT_EQ(MakeWritable(kMisc, 0755), ""); }, kSupplyDataBasePath},
    {"FileReadOnly", [](FaultPlace&) { return MakeReadOnly(kSupplyDataBasePath, 0444); },
     [](FaultPlace&) { EXPECT_EQ(MakeWritable(kSupplyDataBasePath, 0644), ""); }, kSupplyDataBasePath},
    {"DataBaseReplacedByAFolder",
     [](FaultPlace&) {
         std::string refusal = Renamed(kSupplyDataBasePath, "Baggage/Misc/kept.csv");
         if (refusal.empty() && mkdir(kSupplyDataBasePath, 0755) != 0) refusal = Failure("mkdir");
         std::FILE* inside = std::fopen("Baggage/Misc/SupplyDataBase.csv/inside", "w");
         if (inside) std::fclose(inside);
         return refusal;
     },
     [](FaultPlace&) {
         ASSERT_EQ(std::remove("Baggage/Misc/SupplyDataBase.csv/inside"), 0);
         ASSERT_EQ(rmdir(kSupplyDataBasePath), 0);
         ASSERT_EQ(std::rename("Baggage/Misc/kept.csv", kSupplyDataBasePath), 0);
     },
     "Baggage/Misc/kept.csv"},
    {"FolderReplacedByAFile",
     [](FaultPlace&) {
         const std::string refusal = Renamed(kMisc, "Baggage/Misc.kept");
         if (!refusal.empty()) return refusal;
         std::FILE* file = std::fopen(kMisc, "w");
         if (!file) return Failure("cannot make the file");
         std::fclose(file);
         return std::string();
     },
     [](FaultPlace&) {
         ASSERT_EQ(std::remove(kMisc), 0);
         ASSERT_EQ(std::rename("Baggage/Misc.kept", kMisc), 0);
     },
     "Baggage/Misc.kept/SupplyDataBase.csv"},
    {"FolderDeleted", [](FaultPlace&) { return Renamed(kMisc, "Misc.deleted"); },
     [](FaultPlace&) { ASSERT_EQ(std::rename("Misc.deleted", kMisc), 0); },
     "Misc.deleted/SupplyDataBase.csv"},
    {"DiskFull",
     [](FaultPlace& place) {
         std::string refusal = place.fileSystem.MountOverMisc();
         return refusal.empty() ? place.fileSystem.Fill() : refusal;
     },
     [](FaultPlace& place) { place.fileSystem.Empty(); }, kSupplyDataBasePath},
    {"ReadOnlyFileSystem",
     [](FaultPlace& place) {
         std::string refusal = place.fileSystem.MountOverMisc();
         return refusal.empty() ? place.fileSystem.Remount(true) : refusal;
     },
     [](FaultPlace& place) { ASSERT_EQ(place.fileSystem.Remount(false), ""); },
     kSupplyDataBasePath},
};

class SaveFaultTest : public ::testing::TestWithParam<Fault> {
protected:
    void TearDown() override {
        if (faultMade) GetParam().clear(place);
    }
    Sequence_Main& scene() { return program->scene(); }
    void Click(Point point) {
        program->ClickAt(point.x, point.y);
        program->MoveMouse(kNowhere.x, kNowhere.y);
        ASSERT_TRUE(program->Step());
    }
    // The temporary files of saves anywhere in the data folder.
    std::vector<std::string> TemporaryFiles() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
            if (entry.path().extension() == ".tmp") found.push_back(entry.path().string());
        }
        return found;
    }

    SamplePackProgram program{SamplePackProgram::kStartLater};
    SamplePackFolder& folder = program.folder();
    FaultPlace place;
    bool faultMade = false;
};

TEST_P(SaveFaultTest, ShowsTheMessageKeepsTheOldFileAndTheEditsForTheNextSave) {
    const Fault& fault = GetParam();
    program.WriteSupplies({Supply("A", 18), Supply("B", 28)});
    const std::string oldFile = folder.ReadFile(kSupplyDataBasePath);
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(program->Step());
    Click(kGenerateButton);
    Click(kReflectButton);
    const std::vector<CSupplyData> edited = scene().supplyList;

    const std::string refusal = fault.make(place);
    faultMade = refusal.empty();
    if (!refusal.empty()) GTEST_SKIP() << fault.name << " cannot be made here: " << refusal;
    testing::internal::CaptureStderr();
    Click(kSaveButton);
    ASSERT_TRUE(program->Step(5));
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find(u8"サプライデータの保存に失敗しました"), std::string::npos) << messages;
    EXPECT_EQ(scene().savedMessageTimer, 0);
    EXPECT_EQ(scene().supplyList, edited);
    EXPECT_EQ(folder.ReadFile(fault.keptFile), oldFile);
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>());

    fault.clear(place);
    faultMade = false;
    EXPECT_EQ(folder.ReadFile(kSupplyDataBasePath), oldFile);
    Click(kSaveButton);
    EXPECT_GT(scene().savedMessageTimer, 0);
    EXPECT_EQ(folder.ReadFile(kSupplyDataBasePath), FormatSupplyDataBase(edited));
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultTest, ::testing::ValuesIn(kFaults), RowName());

// The whole data folder deleted under the running tool: its working folder
// is gone for good, so no save can succeed, but the tool says so and runs on.
TEST(DataFolderDeletedTest, SaveGivesTheMessageAndTheToolRunsOn) {
    SamplePackProgram program(NumberedSupplies(3));
    ASSERT_TRUE(program->Step());
    const std::vector<CSupplyData> list = program->scene().supplyList;
    fs::remove_all(program.folder().Path());
    testing::internal::CaptureStderr();
    program->ClickAt(kSaveButton.x, kSaveButton.y);
    ASSERT_TRUE(program->Step(30));
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find(u8"サプライデータの保存に失敗しました"), std::string::npos) << messages;
    EXPECT_EQ(program->scene().supplyList, list);
    EXPECT_FALSE(fs::exists(program.folder().Path()));
}

}  // namespace
#endif
