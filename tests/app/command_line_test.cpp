// The program's command line run in-process: the exit status and which
// stream carries the answer, for the options and the two subcommands. No
// case here reaches the window.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "data/card_catalogue.h"
#include "run_command.h"
#include "sample_data.h"
#include "scoped_data_folder.h"
#include "platform_limits.h"

namespace {

// One run of the command line: its arguments, the status it must return, and the text expected on
// each stream.
struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;  // after the program name
    int status;
    // Text that the stream must hold; nullptr when the stream must stay empty.
    const char* out;
    const char* err;
};

// Gives gtest the case's name in messages instead of the struct's raw bytes.
void PrintTo(const CommandLineCase& row, std::ostream* out) { *out << row.name; }

// The working directory is a fresh folder with a card master of 80 cards
// and a resource folder "Pictures" with one file.
class CommandLineTest : public testing::TestWithParam<CommandLineCase> {
protected:
    void SetUp() override {
        // Eighty cards, so numbers 1..80 exist; the generated supply uses only those, and card 500
        // is missing.
        folder.WriteFile("Melodies/Note/CardDataMaster.csv", SampleCardMaster(80));
        folder.WriteFile("Pictures/a.csv", "a");
    }
    // The catalogue is global; clearing it stops one case's loaded cards from reaching the next.
    void TearDown() override { cardCatalogue.clear(); }

    ScopedDataFolder folder;
};

// The expected message up to the system's reason on Windows, where the
// reason is FormatMessage's ("File not found"), not strerror's.
std::string SystemReasonLeftOut(const std::string& expected) {
#ifdef _WIN32
    // Only a suffix at the very end of the expected text counts; a reason elsewhere in the message
    // is left alone.
    for (const char* reason : {": No such file or directory", ": Not a directory", ": No such file"}) {
        const size_t at = expected.rfind(reason);
        if (at != std::string::npos && at + std::string(reason).size() == expected.size()) {
            // Keeps the colon and its space. For example, "cannot open the data folder Missing: No
            // such file" becomes "cannot open the data folder Missing: ".
            return expected.substr(0, at + 2);
        }
    }
#endif
    return expected;
}

TEST_P(CommandLineTest, ExitStatusAndMessages) {
    std::vector<std::string> arguments = GetParam().arguments;
    // argv[0] is the program name, as main receives it.
    arguments.insert(arguments.begin(), "bwk-supply-maker");
    std::vector<char*> argv;
    // data() gives a writable char* into each string, so arguments must outlive the call.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    // A null entry follows the last argument, as in main; the count passed excludes it, hence
    // size() - 1.
    argv.push_back(nullptr);

    // Both streams are captured before the call and read right after, so every message the command
    // prints lands in out or err.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = RunCommandLine(static_cast<int>(argv.size()) - 1, argv.data());
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, GetParam().status) << "stderr: " << err;
    if (GetParam().out) {
        // A substring search: the expected text may sit anywhere in the stream, but a null
        // expectation demands an empty stream.
        EXPECT_NE(out.find(GetParam().out), std::string::npos) << out;
    } else {
        EXPECT_EQ(out, "");
    }
    if (GetParam().err) {
        // The expected text is cut before the system's reason on Windows, where that wording
        // differs.
        EXPECT_NE(err.find(SystemReasonLeftOut(GetParam().err)), std::string::npos) << err;
    } else {
        EXPECT_EQ(err, "");
    }
}

// Ten locked slots leave the generator nothing to draw.
std::vector<std::string> GenerateWithTenLocks() {
    // Cards 21..30 are distinct and all in the catalogue, so every lock passes its checks. Only
    // the draw fails, and the status is 1, not 2.
    std::vector<std::string> arguments = {"generate"};
    for (int slot = 1; slot <= 10; ++slot) {
        arguments.push_back("--lock");
        arguments.push_back(std::to_string(slot) + "=" + std::to_string(20 + slot));
    }
    return arguments;
}

// Status 0 is success, 2 a usage error, and 1 a failure while working, such as nothing generated
// or a folder that cannot be packed. Parsing stops at --help, so a later unknown word is never
// reached. A missing data folder stops the run before --version prints. Seeds of -1 and 2^32 are
// refused, as are counts of -3 and 2^64 + 1, and lock card 70000. A locked card may appear only
// once, in slots 1..10. When one of two folders is missing, the other is still packed and the
// status is 1. Each case is named by its name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    testing::Values(
        CommandLineCase{"Help", {"--help"}, 0, "Usage: bwk-supply-maker", nullptr},
        CommandLineCase{"ShortHelp", {"-h"}, 0, "Usage: bwk-supply-maker", nullptr},
        CommandLineCase{
            "Version", {"--version"}, 0, "bwk-supply-maker " BWK_EXPECTED_VERSION "\n", nullptr},
        CommandLineCase{"UnknownOption", {"--bogus"}, 2, nullptr, "unknown argument: --bogus"},
        CommandLineCase{"UnknownWord", {"extra"}, 2, nullptr, "unknown argument: extra"},
        CommandLineCase{
            "UnknownAfterHelpIsNotReached", {"--help", "--bogus"}, 0, "Usage:", nullptr},
        CommandLineCase{
            "DataDirWithoutAFolder", {"--data-dir"}, 2, nullptr, "--data-dir needs a folder"},
        CommandLineCase{"DataDirOnAMissingFolder",
                        {"--data-dir", "Missing"},
                        2,
                        nullptr,
                        "cannot use the data folder 'Missing': No such file or directory"},
        CommandLineCase{"DataDirOnAFile",
                        {"--data-dir", "Pictures/a.csv"},
                        2,
                        nullptr,
                        "cannot use the data folder 'Pictures/a.csv': Not a directory"},
        CommandLineCase{
            "DataDirEmpty", {"--data-dir", ""}, 2, nullptr, "cannot use the data folder ''"},
        CommandLineCase{"MissingDataDirStopsBeforeVersion",
                        {"--data-dir", "Missing", "--version"},
                        2,
                        nullptr,
                        "cannot use the data folder"},
        CommandLineCase{"GenerateOneSupply",
                        {"generate", "--seed", "1"},
                        0,
                        "55 80 27 72 68 33 24 19 59 79\n",
                        nullptr},
        CommandLineCase{"GenerateHelp", {"generate", "--help"}, 0, "usage:", nullptr},
        CommandLineCase{"GenerateNothingToDraw", GenerateWithTenLocks(), 1, nullptr,
                        "nothing generated"},
        CommandLineCase{"GenerateUnknownOption",
                        {"generate", "--bogus"},
                        2,
                        nullptr,
                        "unknown argument: --bogus"},
        CommandLineCase{"GenerateOptionWithoutValue",
                        {"generate", "--count"},
                        2,
                        nullptr,
                        "--count needs a value"},
        CommandLineCase{
            "GenerateBadSeed", {"generate", "--seed", "-1"}, 2, nullptr, "bad value for --seed"},
        CommandLineCase{"GenerateLockOutsideTheSlots",
                        {"generate", "--lock", "11=20"},
                        2,
                        nullptr,
                        "--lock 11=20: slots run from 1 to 10"},
        CommandLineCase{"GenerateMissingDataDir",
                        {"generate", "--data-dir", "Missing"},
                        2,
                        nullptr,
                        "cannot open the data folder Missing: No such file"},
        CommandLineCase{"GenerateDataDirIsAFile",
                        {"generate", "--data-dir", "Pictures/a.csv"},
                        2,
                        nullptr,
                        "cannot open the data folder Pictures/a.csv: Not a directory"},
        CommandLineCase{"GenerateDataDirEmpty",
                        {"generate", "--data-dir", ""},
                        2,
                        nullptr,
                        "bad value for --data-dir: \n"},
        CommandLineCase{"GenerateSeedNotANumber",
                        {"generate", "--seed", "x1"},
                        2,
                        nullptr,
                        "bad value for --seed: x1"},
        CommandLineCase{"GenerateSeedBeyond32Bits",
                        {"generate", "--seed", "4294967296"},
                        2,
                        nullptr,
                        "bad value for --seed: 4294967296"},
        CommandLineCase{"GenerateSeedBeyond64Bits",
                        {"generate", "--seed", "99999999999999999999"},
                        2,
                        nullptr,
                        "bad value for --seed: 99999999999999999999"},
        CommandLineCase{
            "GenerateSeedWithoutValue", {"generate", "--seed"}, 2, nullptr, "--seed needs a value"},
        CommandLineCase{"GenerateCountNotANumber",
                        {"generate", "--count", "ten"},
                        2,
                        nullptr,
                        "bad value for --count: ten"},
        CommandLineCase{"GenerateNegativeCount",
                        {"generate", "--count", "-3"},
                        2,
                        nullptr,
                        "bad value for --count: -3"},
        CommandLineCase{"GenerateCountBeyond64Bits",
                        {"generate", "--count", "18446744073709551617"},
                        2,
                        nullptr,
                        "bad value for --count: 18446744073709551617"},
        CommandLineCase{"GenerateLockSlotZero",
                        {"generate", "--lock", "0=20"},
                        2,
                        nullptr,
                        "--lock 0=20: slots run from 1 to 10"},
        CommandLineCase{"GenerateLockWithoutACard",
                        {"generate", "--lock", "3="},
                        2,
                        nullptr,
                        "bad value for --lock: 3="},
        CommandLineCase{"GenerateLockWithoutEquals",
                        {"generate", "--lock", "3"},
                        2,
                        nullptr,
                        "bad value for --lock: 3"},
        CommandLineCase{"GenerateLockNotNumbers",
                        {"generate", "--lock", "a=b"},
                        2,
                        nullptr,
                        "bad value for --lock: a=b"},
        CommandLineCase{"GenerateLockCardBeyond16Bits",
                        {"generate", "--lock", "1=70000"},
                        2,
                        nullptr,
                        "bad value for --lock: 1=70000"},
        CommandLineCase{"GenerateLockOfAMissingCard",
                        {"generate", "--lock", "4=500"},
                        2,
                        nullptr,
                        "--lock 4=500: card 500 is not in the card catalogue"},
        CommandLineCase{"GenerateOnlyAsTheFirstWord",
                        {"--help", "generate"},
                        0,
                        "Usage: bwk-supply-maker",
                        nullptr},
        CommandLineCase{"GenerateLockedCardTwice",
                        {"generate", "--lock", "1=30", "--lock", "2=30"},
                        2,
                        nullptr,
                        "--lock 2=30: card 30 is locked twice"},
        CommandLineCase{"HelpNamesList",
                        {"--help"},
                        0,
                        "bwk-supply-maker list [--data-dir DIR | --user-data] [--json]",
                        nullptr},
        CommandLineCase{"ListHelp", {"list", "--help"}, 0, "usage:", nullptr},
        CommandLineCase{
            "ListUnknownOption", {"list", "--bogus"}, 2, nullptr, "unknown argument: --bogus"},
        CommandLineCase{"ListDataDirWithoutAFolder",
                        {"list", "--data-dir"},
                        2,
                        nullptr,
                        "--data-dir needs a folder"},
        CommandLineCase{"ListMissingDataDir",
                        {"list", "--data-dir", "Missing"},
                        2,
                        nullptr,
                        "cannot open the data folder Missing: No such file"},
        CommandLineCase{"ListDataDirIsAFile",
                        {"list", "--data-dir", "Pictures/a.csv"},
                        2,
                        nullptr,
                        "cannot open the data folder Pictures/a.csv: Not a directory"},
        CommandLineCase{"PackAFolder", {"pack", "Pictures"}, 0, "Pictures.dat", nullptr},
        CommandLineCase{"PackHelp", {"pack", "--help"}, 0, "usage:", nullptr},
        CommandLineCase{"PackWithoutAFolder", {"pack"}, 2, nullptr, "usage:"},
        CommandLineCase{"PackAnEmptyName", {"pack", ""}, 2, nullptr, "a folder name is empty"},
        CommandLineCase{"PackUnknownOption",
                        {"pack", "--bogus", "Pictures"},
                        2,
                        nullptr,
                        "pack: unknown option: --bogus"},
        CommandLineCase{
            "PackAfterTheEndOfOptions", {"pack", "--", "Pictures"}, 0, "Pictures.dat", nullptr},
        CommandLineCase{"PackOnlyTheEndOfOptions", {"pack", "--"}, 2, nullptr, "usage:"},
        CommandLineCase{"PackAMissingFolder",
                        {"pack", "Missing"},
                        1,
                        nullptr,
                        "not a folder that can be packed: Missing"},
        CommandLineCase{
            "PackAFile", {"pack", "Pictures/a.csv"}, 1, nullptr, "not a folder that can be packed"},
        CommandLineCase{
            "PackOneMissingOfTwo", {"pack", "Missing", "Pictures"}, 1, "Pictures.dat", "Missing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PackCommandTest, AWorkingFolderThatIsGoneGivesAMessage) {
    // Skips with the helper's reason when it gives one; the case needs a working folder that can
    // be deleted while it is current.
    if (const auto why = WhyWorkingFolderStays()) GTEST_SKIP() << *why;
    ScopedDataFolder folder;
    const std::string gone = folder.Path() + "/gone";
    ASSERT_TRUE(std::filesystem::create_directory(gone));
    ASSERT_EQ(chdir(gone.c_str()), 0);
    // The process now sits in a folder that no longer exists, so the relative name Baggage cannot
    // be resolved.
    std::filesystem::remove(gone);
    const CommandResult result = RunCommand(RunCommandLine, "bwk-supply-maker", {"pack", "Baggage"});
    // Returns to an existing folder before the checks, so a failing expectation does not leave
    // later tests, or the folder's cleanup, in the deleted one.
    ASSERT_EQ(chdir(folder.Path().c_str()), 0);
    // The gone working folder must be reported as an unpackable folder, with status 1.
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("not a folder that can be packed: Baggage"), std::string::npos)
        << result.err;
}

}  // namespace
