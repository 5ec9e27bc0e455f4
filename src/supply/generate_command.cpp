/*
 * Implements the generate command: it parses the options, enters the data folder, loads the card
 * catalogue, seeds the kit random source and runs GenerateSupply count times, printing each result
 * or collecting them for one JSON array. Parsing builds a GenerateOptions whose switches carry the
 * locks, rules and range flags and whose supply carries the locked cards. Locks are checked for
 * range, supply-card validity and repeats while parsing, but for presence in the catalogue only
 * after the catalogue is loaded. The same supply is reused across runs, so each run starts from
 * the previous run's cards with locked slots unchanged.
 */
#include "supply/generate_command.h"

#include <boost/lexical_cast.hpp>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/card_catalogue.h"
#include "shell/kit/kit_random.h"
#include "supply/command_data_folder.h"
#include "supply/command_start.h"
#include "supply/generator.h"
#include "supply/supply_output.h"

namespace {

const char kUsage[] =
    "usage: bwk-supply-maker generate [--data-dir DIR | --user-data] [--seed N]\n"
    "                                 [--count K] [--no-rules] [--no-49-60] [--no-62-up]\n"
    "                                 [--lock SLOT=CARD]... [--names | --json]\n"
    "  --data-dir DIR    folder that holds Melodies/Note/CardDataMaster.csv\n"
    "  --user-data       use the user's data folder (without either option: the\n"
    "                    current folder when it holds the data, else this one)\n"
    "  --seed N          seed of the random source, 0 to 4294967295 (default: a new\n"
    "                    one at every run)\n"
    "  --count K         number of supplies to generate (default 1)\n"
    "  --no-rules        switch the composition rules off\n"
    "  --no-49-60        never draw the cards 49 to 60\n"
    "  --no-62-up        never draw the cards 62 and up\n"
    "  --lock SLOT=CARD  keep CARD in SLOT (1 to 10); CARD must be in the card\n"
    "                    catalogue, and no card or slot may be locked twice\n"
    "  --names           print the card names (UTF-8) after the numbers\n"
    "  --json            print one JSON array of {\"name\", \"cards\": [{\"number\",\n"
    "                    \"name\", \"cost\"}, ...]} objects\n";

enum class OutputForm { kNumbers, kNames, kJson };

struct GenerateOptions {
    DataFolderOptions folder;
    OutputForm form = OutputForm::kNumbers;
    // Empty when --seed is absent; a fresh seed is made when the command runs.
    std::optional<unsigned int> seed;
    // ParseNumber keeps it within 0 to 1000000000; with 0 the generation loop never runs.
    long count = 1;
    GeneratorSwitches switches;
    // Parsing sets only the cards of locked slots; GenerateSupply writes the other slots.
    CSupplyData supply;
};

// A whole decimal number in [low, high], or nothing.
std::optional<long long> ParseNumber(const std::string& text, long long low, long long high) {
    // The character filter refuses signs such as '+' and spaces before the cast; a '-' in the
    // middle, as in "1-2", still reaches lexical_cast, which throws, and the result is nothing.
    if (text.empty() || text.find_first_not_of("0123456789-") != std::string::npos) return {};
    try {
        const long long value = boost::lexical_cast<long long>(text);
        // Out-of-range values, e.g. --seed 4294967296, fall through to nothing just like text that
        // does not convert.
        if (value >= low && value <= high) return value;
    } catch (const boost::bad_lexical_cast&) {
    }
    return {};
}

// Applies --lock SLOT=CARD; the reason when it is refused, else empty.
std::string ParseLock(const std::string& text, GenerateOptions& options) {
    // Without '=', substr(0, npos) takes the whole text as the slot and card stays empty, so
    // "--lock 3" is refused as a bad value.
    const size_t equals = text.find('=');
    // Both parts are bounded to the int16 range, so the card later fits the int16 slot without
    // wrapping; a slot outside 1 to 10 is refused just below with its own message.
    const auto slot = ParseNumber(text.substr(0, equals), -32768, 32767);
    const auto card = equals == std::string::npos
                          ? std::nullopt
                          : ParseNumber(text.substr(equals + 1), -32768, 32767);
    if (!slot || !card) return "bad value for --lock: " + text + " (SLOT=CARD)";
    if (*slot < 1 || *slot > 10) return "--lock " + text + ": slots run from 1 to 10";
    if (!IsSupplyCardNumber(static_cast<std::int32_t>(*card))) {
        return "--lock " + text + ": " + NotSupplyCardReasonEnglish(static_cast<std::int32_t>(*card));
    }
    // Checked before the card loop, so a repeated "--lock 3=20" is reported as a slot locked twice
    // rather than a card.
    if (options.switches.slotLock[*slot - 1]) {
        return "--lock " + text + ": slot " + std::to_string(*slot) + " is locked twice";
    }
    // Only slots already locked count, so a card sitting in an unlocked slot never collides.
    for (int other = 0; other < 10; ++other) {
        if (options.switches.slotLock[other] && options.supply.cards[other] == *card) {
            return "--lock " + text + ": card " + std::to_string(*card) + " is locked twice";
        }
    }
    options.switches.slotLock[*slot - 1] = 1;
    options.supply.cards[*slot - 1] = static_cast<std::int16_t>(*card);
    return {};
}

// Applies one option that takes a value; the reason when the value is
// refused, else empty.
std::string ApplyValueOption(const std::string& option, const std::string& value,
                             GenerateOptions& options) {
    bool good = false;
    if (option == "--data-dir") {
        options.folder.dataDirectory = value;
        // The value is stored before the check, but an empty folder name is still refused and
        // parsing stops.
        good = !value.empty();
    } else if (option == "--seed") {
        const auto seed = ParseNumber(value, 0, 4294967295LL);
        if (seed) options.seed = static_cast<unsigned int>(*seed);
        good = seed.has_value();
    } else if (option == "--count") {
        const auto count = ParseNumber(value, 0, 1000000000LL);
        if (count) options.count = static_cast<long>(*count);
        good = count.has_value();
    } else {
        // Only --lock reaches here, because ParseOptions calls this function for four options
        // alone.
        return ParseLock(value, options);
    }
    return good ? std::string() : "bad value for " + option + ": " + value;
}

// Reads the options after argv[0]; a message on stderr and nothing when one is bad.
std::optional<GenerateOptions> ParseOptions(int argc, char** argv) {
    GenerateOptions options;
    for (int at = 1; at < argc; ++at) {
        const std::string option = argv[at];
        if (option == "--no-rules") {
            options.switches.compositionRules = 0;
        } else if (option == "--user-data") {
            options.folder.userData = true;
        } else if (option == "--no-49-60") {
            options.switches.range49to60 = 0;
        } else if (option == "--no-62-up") {
            options.switches.range62Up = 0;
        } else if (option == "--names" || option == "--json") {
            // The first of the two flags moves the form off kNumbers, so any second one is
            // refused, even --json given twice.
            if (options.form != OutputForm::kNumbers) {
                std::cerr << "generate: --names and --json exclude each other\n";
                return {};
            }
            options.form = option == "--json" ? OutputForm::kJson : OutputForm::kNames;
        } else if (option == "--data-dir" || option == "--seed" || option == "--count" ||
                   option == "--lock") {
            // A value option as the last argument is refused here instead of reading past argv.
            if (at + 1 >= argc) {
                std::cerr << "generate: " << option << " needs a value\n";
                return {};
            }
            // ++at consumes the value, so the loop resumes after it; a value that looks like an
            // option, e.g. "--seed --json", is parsed as the value and refused.
            const std::string refusal = ApplyValueOption(option, argv[++at], options);
            if (!refusal.empty()) {
                std::cerr << "generate: " << refusal << "\n";
                return {};
            }
        } else {
            std::cerr << "generate: unknown argument: " << option << "\n";
            return {};
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (options.folder.userData && options.folder.dataDirectory) {
        std::cerr << "generate: --data-dir and --user-data exclude each other\n";
        return {};
    }
    return options;
}

void PrintSupply(const CSupplyData& supply, OutputForm form) {
    std::cout << SupplyNumbers(supply);
    // Only kNames adds the tab and names; the JSON form never calls this function.
    if (form == OutputForm::kNames) std::cout << "\t" << SupplyCardNames(supply);
    std::cout << "\n";
}

// The first locked card that the catalogue lacks, with a message; true when
// every locked card is a card of the catalogue.
bool LockedCardsExist(const GenerateOptions& options) {
    for (int slot = 0; slot < 10; ++slot) {
        // Unlocked slots are skipped; this check waits for LoadCardCatalogue, which ParseLock runs
        // before.
        if (!options.switches.slotLock[slot] || FindCard(options.supply.cards[slot])) continue;
        std::cerr << "generate: --lock " << slot + 1 << "=" << options.supply.cards[slot]
                  << ": card " << options.supply.cards[slot]
                  << " is not in the card catalogue\n";
        return false;
    }
    return true;
}

// Differs from run to run, also for two runs within one clock tick: the
// system's random source, mixed with a nanosecond clock in case that source
// is weak.
unsigned int UnpredictableSeed() {
    std::random_device source;
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The upper half of the 64-bit tick count is folded in as well, so its bits above 32 still
    // change the seed.
    return source() ^ static_cast<unsigned int>(ticks) ^ static_cast<unsigned int>(ticks >> 32);
}

}  // namespace

int RunGenerateCommand(int argc, char** argv, const DataFolderChoice& choice) {
    CommandStart<GenerateOptions> start = StartCommand(argc, argv, kUsage, ParseOptions);
    std::optional<GenerateOptions>& options = start.options;
    // Status 0 after --help, 2 after an option that did not parse.
    if (!options) return start.status;
    const int folderStatus =
        EnterCommandDataFolder("generate", options->folder, choice, kNeedsCardMaster);
    if (folderStatus != 0) return folderStatus;
    // Loaded only after the folder is entered, so the catalogue comes from the chosen data folder.
    LoadCardCatalogue();
    if (!LockedCardsExist(*options)) return 2;
    // value_or evaluates UnpredictableSeed even when --seed was given; the given seed still wins.
    kit::SeedRandom(options->seed.value_or(UnpredictableSeed()));
    std::vector<CSupplyData> generated;
    for (long run = 0; run < options->count; ++run) {
        // On failure the supply is left as it was; lines printed for earlier runs stay on stdout
        // and the status is 1.
        if (!GenerateSupply(options->supply, options->switches)) {
            std::cerr << "generate: nothing generated: all ten slots are locked, or the card "
                         "catalogue and the switches leave too few cards\n";
            return 1;
        }
        if (options->form == OutputForm::kJson) {
            // Copied, because the next run rewrites options->supply in place.
            generated.push_back(options->supply);
        } else {
            PrintSupply(options->supply, options->form);
        }
    }
    if (options->form == OutputForm::kJson) std::cout << SuppliesJson(generated);
    return 0;
}
