/*
 * Reads the arguments in a fixed order: a generate or list subcommand in argv[1] runs with the
 * resource archives and the command data folder choice, pack runs on its own, and otherwise each
 * option is applied in turn before RunTool. Help and version end the run at once with status 0; a
 * bad option ends it with status 2 after printing the usage. When no option named the data folder,
 * the default one is entered just before RunTool.
 */
#include "app/command_line.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/data_folder_choice.h"
#include "app/entry_point.h"
#include "app/missing_data_files.h"
#include "app/pack_command.h"
#include "app/resource_archives.h"
#include "app/user_data_folder.h"
#include "bwk_build_info.h"
#include "mainscene/key_help_text.h"
#include "shell/os/os.h"
#include "shell/program_message.h"
#include "supply/generate_command.h"
#include "supply/list_command.h"

namespace {

// Laid out for help2man, which makes the man page from it: one line per
// usage form, each further form after "or:", and an entry's description two
// or more blanks after its name.
const char* const kUsageStart =
    "Usage: bwk-supply-maker [--data-dir DIR | --user-data]\n"
    "  or:  bwk-supply-maker generate [--data-dir DIR | --user-data] [--seed N] [--count K] "
    "[--no-rules] "
    "[--no-49-60] [--no-62-up] [--lock SLOT=CARD]... [--names | --json]\n"
    "  or:  bwk-supply-maker list [--data-dir DIR | --user-data] [--json]\n"
    "  or:  bwk-supply-maker pack FOLDER...\n"
    "\n"
    "Builds supplies of ten cards for the deck-building card game: generates them at\n"
    "random, edits them card by card and keeps a named list of them.\n"
    "\n"
    "Options:\n"
    "  --data-dir DIR  use DIR as the data folder (pictures, font, card master file,\n"
    "                  supply database); without this option and --user-data: the\n"
    "                  current directory when it holds the data, else as --user-data\n"
    "  --user-data     use the user's data folder, ~/.local/share/bwk-supply-maker\n"
    "                  (or under $XDG_DATA_HOME), adding whatever it lacks from the\n"
    "                  sample pack that comes with the program; saved files are kept\n"
    "  --help          show this help and exit\n"
    "  --version       show the version and exit\n"
    "\n"
    "Subcommands:\n"
    "  generate        print generated supplies, one line of ten card numbers each;\n"
    "                  --lock SLOT=CARD keeps a card of the catalogue in a slot,\n"
    "                  --names adds the card names, --json prints a JSON array of\n"
    "                  {\"name\", \"cards\": [{\"number\", \"name\", \"cost\"}]} objects\n"
    "  list            print the saved supplies, one line each: number, name and\n"
    "                  the ten card numbers; --json prints the same JSON array\n"
    "  pack FOLDER...  write each resource folder into the archive FOLDER.dat\n"
    "\n";

// After the key list, which comes from the key table.
const char* const kUsageEnd =
    "Environment:\n"
    "  BWK_ARCHIVE_KEY  key of the resource archives (default: the built-in key)\n"
    "  BWK_RENDERER     software or accelerated: draw with that renderer (default:\n"
    "                   the accelerated one, unless it runs on the CPU)\n"
    "  BWK_VERBOSE      1: say on stderr which renderer draws, and why\n";

// Built at each call, with the key list from the key table between the two fixed parts.
std::string Usage() { return kUsageStart + KeyListForUsage() + kUsageEnd; }

// Example: an unknown -x prints "unknown argument: -x", then the usage, and exits with 2.
int UsageError(const char* message, const char* argument) {
    PrintProgramMessage("%s%s\n%s", message, argument, Usage().c_str());
    return 2;
}

// On failure prints the reason and returns false, which RunCommandLine turns into status 2.
bool ChangeToDataDir(const char* directory) {
    const os::Outcome entered = os::ChangeDirectory(directory);
    if (entered) return true;
    PrintProgramMessage("cannot use the data folder '%s': %s\n", directory, entered.reason.c_str());
    return false;
}


// Whether the arguments name the data folder. Either word chooses it, also
// as the folder of --data-dir.
bool ChoosesDataFolder(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--data-dir" || argument == "--user-data") return true;
    }
    return false;
}

// Take no arguments and fetch the executable's path themselves, for use in kCommandDataFolder.
bool EnterUserData() { return EnterUserDataFolder(os::ExecutablePath()); }
void EnterDefault() { EnterDefaultDataFolder(os::ExecutablePath()); }

// The generate and list commands choose and check their data folder as the
// window does.
const DataFolderChoice kCommandDataFolder{EnterUserData, EnterDefault, ExitIfDataFilesMissing};

// The subcommands that read the data folder, through the resource archives.
struct DataSubcommand {
    const char* name;
    // Gets the arguments shifted by one, so the subcommand's name is its argv[0].
    int (*run)(int argc, char** argv, const DataFolderChoice& choice);
};

constexpr DataSubcommand kDataSubcommands[] = {{"generate", RunGenerateCommand},
                                               {"list", RunListCommand}};

}  // namespace

int RunCommandLine(int argc, char** argv) {
    for (const DataSubcommand& subcommand : kDataSubcommands) {
        // argv[1] is read only when present; a subcommand name later in the line is not matched.
        if (argc < 2 || std::string(argv[1]) != subcommand.name) continue;
        // Only the data subcommands call this here; pack does not.
        UseResourceArchives();
        return subcommand.run(argc - 1, argv + 1, kCommandDataFolder);
    }
    if (argc >= 2 && std::string(argv[1]) == "pack") {
        return RunPackCommand(argc - 1, argv + 1);
    }
    // Options are applied left to right, so an earlier bad one wins: --bogus --help exits with 2,
    // while --help --bogus prints the help and exits with 0.
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::fputs(Usage().c_str(), stdout);
            return 0;
        }
        if (argument == "--version") {
            std::printf("bwk-supply-maker %s\n", BWK_VERSION_TEXT);
            return 0;
        }
        if (argument == "--data-dir") {
            // --data-dir as the last argument has no folder to take.
            if (i + 1 >= argc) return UsageError("--data-dir needs a folder", "");
            // ++i consumes the folder, so a folder named like an option is not read as one.
            if (!ChangeToDataDir(argv[++i])) return 2;
            continue;
        }
        if (argument == "--user-data") {
            // A failed user data folder ends with status 1, not the usage status 2.
            if (!EnterUserDataFolder(os::ExecutablePath())) return 1;
            continue;
        }
        return UsageError("unknown argument: ", argv[i]);
    }
    // Without this check the default folder would be entered on top of the one the loop just
    // chose.
    if (!ChoosesDataFolder(argc, argv)) EnterDefaultDataFolder(os::ExecutablePath());
    return RunTool();
}
