// GenerateSupply on a catalogue of the expected size, with the composition
// rules on and off. The catalogue is built in memory.
#include <benchmark/benchmark.h>

#include "data/card_catalogue.h"
#include "shell/kit/kit_random.h"
#include "supply/generator.h"

namespace {

const int kCatalogueSize = 80;

// Replaces the global catalogue. Weights cycle from 2 to 6 by number % 5; for example, card 7
// weighs 4. NoteCardCatalogueChange runs once, after all cards are in.
void FillCatalogue() {
    cardCatalogue.clear();
    for (int number = 1; number <= kCatalogueSize; ++number) {
        boost::shared_ptr<CCardData> card(new CCardData);
        card->number = number;
        card->imageNumber = number;
        card->weight = 2 + number % 5;
        ComputeOrderKeys(*card);
        cardCatalogue.emplace(number, card);
    }
    NoteCardCatalogueChange();
}

void Generate(benchmark::State& state, bool rules) {
    FillCatalogue();
    // The seed is set before the timed loop, so every run starts from the same seed.
    kit::SeedRandom(20240601u);
    GeneratorSwitches switches;
    switches.compositionRules = rules ? 1 : 0;
    CSupplyData supply;
    // DoNotOptimize keeps each result, and ClobberMemory makes the writes into supply count, so
    // neither can be optimised out of the loop.
    for (auto _ : state) {
        benchmark::DoNotOptimize(GenerateSupply(supply, switches));
        benchmark::ClobberMemory();
    }
}

void BM_GenerateSupplyRulesOn(benchmark::State& state) { Generate(state, true); }
void BM_GenerateSupplyRulesOff(benchmark::State& state) { Generate(state, false); }

}  // namespace

BENCHMARK(BM_GenerateSupplyRulesOn);
BENCHMARK(BM_GenerateSupplyRulesOff);

BENCHMARK_MAIN();
