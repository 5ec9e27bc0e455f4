#include "supply/generate_command.h"

#include <unistd.h>

#include <boost/lexical_cast.hpp>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>

#include "data/card_catalogue.h"
#include "shell/kit/kit_random.h"
#include "supply/generator.h"

namespace {

const char kUsage[] =
    "usage: bwk-supply-maker generate [--data-dir DIR] [--seed N] [--count K]\n"
    "                                 [--no-rules] [--no-49-60] [--no-62-up]\n"
    "                                 [--lock SLOT=CARD]...\n"
    "  --data-dir DIR    folder that holds Melodies/Note/CardDataMaster.csv\n"
    "  --seed N          seed of the random source, 0 to 4294967295 (default: the time)\n"
    "  --count K         number of supplies to generate (default 1)\n"
    "  --no-rules        switch the composition rules off\n"
    "  --no-49-60        never draw the cards 49 to 60\n"
    "  --no-62-up        never draw the cards 62 and up\n"
    "  --lock SLOT=CARD  keep CARD in SLOT (1 to 10)\n";

struct GenerateOptions {
    std::optional<std::string> dataDirectory;
    std::optional<unsigned int> seed;
    long count = 1;
    GeneratorSwitches switches;
    CSupplyData supply;
};

// A whole decimal number in [low, high], or nothing.
std::optional<long long> ParseNumber(const std::string& text, long long low, long long high) {
    if (text.empty() || text.find_first_not_of("0123456789-") != std::string::npos) return {};
    try {
        const long long value = boost::lexical_cast<long long>(text);
        if (value >= low && value <= high) return value;
    } catch (const boost::bad_lexical_cast&) {
    }
    return {};
}

bool ParseLock(const std::string& text, GenerateOptions& options) {
    const size_t equals = text.find('=');
    if (equals == std::string::npos) return false;
    const auto slot = ParseNumber(text.substr(0, equals), 1, 10);
    const auto card = ParseNumber(text.substr(equals + 1), -32768, 32767);
    if (!slot || !card) return false;
    options.switches.slotLock[*slot - 1] = 1;
    options.supply.cards[*slot - 1] = static_cast<std::int16_t>(*card);
    return true;
}

// Applies one option that takes a value; false when the value is bad.
bool ApplyValueOption(const std::string& option, const std::string& value,
                      GenerateOptions& options) {
    if (option == "--data-dir") {
        options.dataDirectory = value;
        return !value.empty();
    }
    if (option == "--seed") {
        const auto seed = ParseNumber(value, 0, 4294967295LL);
        if (seed) options.seed = static_cast<unsigned int>(*seed);
        return seed.has_value();
    }
    if (option == "--count") {
        const auto count = ParseNumber(value, 0, 1000000000LL);
        if (count) options.count = static_cast<long>(*count);
        return count.has_value();
    }
    return ParseLock(value, options);
}

// Reads the options after argv[0]; a message on stderr and nothing when one is bad.
std::optional<GenerateOptions> ParseOptions(int argc, char** argv) {
    GenerateOptions options;
    for (int at = 1; at < argc; ++at) {
        const std::string option = argv[at];
        if (option == "--no-rules") {
            options.switches.compositionRules = 0;
        } else if (option == "--no-49-60") {
            options.switches.range49to60 = 0;
        } else if (option == "--no-62-up") {
            options.switches.range62Up = 0;
        } else if (option == "--data-dir" || option == "--seed" || option == "--count" ||
                   option == "--lock") {
            if (at + 1 >= argc) {
                std::cerr << "generate: " << option << " needs a value\n";
                return {};
            }
            if (!ApplyValueOption(option, argv[++at], options)) {
                std::cerr << "generate: bad value for " << option << ": " << argv[at] << "\n";
                return {};
            }
        } else {
            std::cerr << "generate: unknown argument: " << option << "\n";
            return {};
        }
    }
    return options;
}

void PrintSupply(const CSupplyData& supply) {
    for (int slot = 0; slot < 10; ++slot) std::cout << (slot ? " " : "") << supply.cards[slot];
    std::cout << "\n";
}

}  // namespace

int RunGenerateCommand(int argc, char** argv) {
    for (int at = 1; at < argc; ++at) {
        if (std::string(argv[at]) == "--help" || std::string(argv[at]) == "-h") {
            std::cout << kUsage;
            return 0;
        }
    }
    std::optional<GenerateOptions> options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    if (options->dataDirectory && chdir(options->dataDirectory->c_str()) != 0) {
        std::cerr << "generate: cannot open the data folder " << *options->dataDirectory << "\n"
                  << kUsage;
        return 2;
    }
    LoadCardCatalogue();
    kit::SeedRandom(options->seed.value_or(static_cast<unsigned int>(std::time(nullptr))));
    for (long run = 0; run < options->count; ++run) {
        if (!GenerateSupply(options->supply, options->switches)) {
            std::cerr << "generate: nothing generated: all ten slots are locked, or the card "
                         "catalogue and the switches leave too few cards\n";
            return 1;
        }
        PrintSupply(options->supply);
    }
    return 0;
}
