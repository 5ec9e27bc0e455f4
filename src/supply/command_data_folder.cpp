#include "supply/command_data_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

int EnterCommandDataFolder(const char* command, const DataFolderOptions& options,
                           const DataFolderChoice& choice, unsigned needs) {
    if (options.dataDirectory) {
        if (chdir(options.dataDirectory->c_str()) != 0) {
            std::cerr << command << ": cannot open the data folder " << *options.dataDirectory
                      << ": " << std::strerror(errno) << "\n";
            return 2;
        }
    } else if (options.userData) {
        if (choice.enterUserData && !choice.enterUserData()) return 1;
    } else if (choice.enterDefault) {
        choice.enterDefault();
    }
    if (choice.exitIfMissing) choice.exitIfMissing(needs);
    return 0;
}
