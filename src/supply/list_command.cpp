/*
 * Implements the list command: it parses --json, --user-data and --data-dir, enters the data
 * folder, loads the supply database and prints each supply either as a numbered tab-separated line
 * or, after loading the card catalogue, inside one JSON array. The card master is required only
 * with --json, so the plain listing works in a folder without it. A database that ends early still
 * prints what was read, after a warning on stderr.
 */
#include "supply/list_command.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "data/card_catalogue.h"
#include "data/supply_database.h"
#include "shell/kit/kit_encoding.h"
#include "supply/command_data_folder.h"
#include "supply/command_start.h"
#include "supply/supply_output.h"

namespace {

const char kUsage[] =
    "usage: bwk-supply-maker list [--data-dir DIR | --user-data] [--json]\n"
    "  --data-dir DIR  folder that holds Baggage/Misc/SupplyDataBase.csv\n"
    "  --user-data     use the user's data folder (without either option: the\n"
    "                  current folder when it holds the data, else this one)\n"
    "  --json          print one JSON array of {\"name\", \"cards\": [{\"number\",\n"
    "                  \"name\", \"cost\"}, ...]} objects\n";

struct ListOptions {
    DataFolderOptions folder;
    bool json = false;
};

// Reads the options after argv[0]; a message on stderr and nothing when one is bad.
std::optional<ListOptions> ParseOptions(int argc, char** argv) {
    ListOptions options;
    for (int at = 1; at < argc; ++at) {
        const std::string option = argv[at];
        if (option == "--json") {
            options.json = true;
        } else if (option == "--user-data") {
            options.folder.userData = true;
        } else if (option == "--data-dir" && at + 1 < argc && argv[at + 1][0] != '\0') {
            options.folder.dataDirectory = argv[++at];
        } else if (option == "--data-dir") {
            std::cerr << "list: --data-dir needs a folder\n";
            return {};
        } else {
            std::cerr << "list: unknown argument: " << option << "\n";
            return {};
        }
    }
    if (options.folder.userData && options.folder.dataDirectory) {
        std::cerr << "list: --data-dir and --user-data exclude each other\n";
        return {};
    }
    return options;
}

void PrintLines(const std::vector<CSupplyData>& supplies) {
    for (size_t index = 0; index < supplies.size(); ++index) {
        // Names are stored as CP932 and converted to UTF-8 for output; index + 1 numbers the lines
        // from 1.
        std::cout << index + 1 << "\t" << kit::Cp932ToUtf8(supplies[index].name) << "\t"
                  << SupplyNumbers(supplies[index]) << "\n";
    }
}

}  // namespace

int RunListCommand(int argc, char** argv, const DataFolderChoice& choice) {
    const CommandStart<ListOptions> start = StartCommand(argc, argv, kUsage, ParseOptions);
    const std::optional<ListOptions>& options = start.options;
    if (!options) return start.status;
    // E.g. with --json the needs are 2 | 1 = 3, without it just 2.
    const unsigned needs = kNeedsSupplyDataBase | (options->json ? kNeedsCardMaster : 0u);
    const int folderStatus = EnterCommandDataFolder("list", options->folder, choice, needs);
    if (folderStatus != 0) return folderStatus;
    std::vector<CSupplyData> supplies;
    const SupplyListEnd end = LoadSupplyDataBase(supplies);
    // The warning is converted from CP932 like the names, and the exit status stays 0.
    if (end.Early()) std::cerr << "list: " << kit::Cp932ToUtf8(SupplyListEndWarning(end)) << "\n";
    if (options->json) {
        // Loaded only here, since only the JSON form shows card names and costs.
        LoadCardCatalogue();
        std::cout << SuppliesJson(supplies);
    } else {
        PrintLines(supplies);
    }
    return 0;
}
