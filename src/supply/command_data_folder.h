#pragma once
// Where the generate and list commands read their data, by the same rule as
// the window: the folder of --data-dir, the user's data folder with
// --user-data, and with neither the current folder when it holds the data,
// else the user's data folder. The program supplies the last two and the one
// message for missing data files; without them a command stays in the
// current folder.
#include <optional>
#include <string>

// The data files a command cannot do without.
enum DataNeeds : unsigned {
    kNeedsCardMaster = 1,
    kNeedsSupplyDataBase = 2,
    kNeedsFont = 4,
};

struct DataFolderChoice {
    // Makes the user's data folder the working directory; false after a
    // message on stderr.
    bool (*enterUserData)() = nullptr;
    // Chooses the folder when the command line names none.
    void (*enterDefault)() = nullptr;
    // Ends the program (status 255) with one message naming the folder
    // tried, every missing file and both folder options, when one of the
    // needed files is missing.
    void (*exitIfMissing)(unsigned needs) = nullptr;
};

// The folder options of a command's command line.
struct DataFolderOptions {
    std::optional<std::string> dataDirectory;  // --data-dir DIR
    bool userData = false;                     // --user-data
};

// Enters the data folder that the options choose and checks that it holds
// what the command needs. Returns 0, or the exit status after a message on
// stderr: 2 for a --data-dir that cannot be entered, 1 for a user's data
// folder that cannot be had.
int EnterCommandDataFolder(const char* command, const DataFolderOptions& options,
                           const DataFolderChoice& choice, unsigned needs);
