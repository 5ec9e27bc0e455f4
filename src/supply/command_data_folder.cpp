/*
 * Enters a command's data folder by priority: an explicit --data-dir, else the user's data folder
 * with --user-data, else the program's default chooser; then the program's missing-file check may
 * end the run. Unset callbacks are skipped.
 */
#include "supply/command_data_folder.h"

#include <iostream>

#include "shell/os/os.h"

int EnterCommandDataFolder(const char* command, const DataFolderOptions& options,
                           const DataFolderChoice& choice, unsigned needs) {
    if (options.dataDirectory) {
        const os::Outcome entered = os::ChangeDirectory(*options.dataDirectory);
        if (!entered) {
            std::cerr << command << ": cannot open the data folder " << *options.dataDirectory
                      << ": " << entered.reason << "\n";
            return 2;
        }
    } else if (options.userData) {
        // Without an enterUserData callback, --user-data leaves the command in the current folder
        // and succeeds.
        if (choice.enterUserData && !choice.enterUserData()) return 1;
    } else if (choice.enterDefault) {
        choice.enterDefault();
    }
    if (choice.exitIfMissing) choice.exitIfMissing(needs);
    return 0;
}
