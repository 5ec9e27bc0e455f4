// Prints the CPU time of a main-screen frame with a long supply list: the
// list at rest, hovered, and scrolled by the wheel. Runs the real program on
// SDL's dummy video driver in a copy of the sample pack whose database holds
// the given number of supplies.
// Usage: bwk_large_list [SUPPLIES [SAMPLE_PACK]]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/game_manager_ex.h"
#include "app/process_objects.h"
#include "data/supply_database.h"
#include "shell/kit/testing/kit_testing.h"

namespace fs = std::filesystem;

namespace {

double CpuSeconds() {
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

double CpuMillisecondsPer(int count, const std::function<void()>& step) {
    const double start = CpuSeconds();
    for (int i = 0; i < count; ++i) step();
    return (CpuSeconds() - start) * 1e3 / count;
}

void WriteSupplies(long count) {
    std::vector<CSupplyData> supplies(static_cast<size_t>(count));
    for (long index = 0; index < count; ++index) {
        CSupplyData& supply = supplies[static_cast<size_t>(index)];
        supply.name = "Supply " + std::to_string(index + 1);
        for (int slot = 0; slot < 10; ++slot) supply.cards[slot] = static_cast<int16_t>(18 + slot);
    }
    std::ofstream(kSupplyDataBasePath, std::ios::binary) << FormatSupplyDataBase(supplies);
}

}  // namespace

int main(int argc, char** argv) {
    const long supplies = argc > 1 ? std::atol(argv[1]) : 100000;
    const fs::path pack = argc > 2 ? fs::path(argv[2]) : fs::path(BWK_SAMPLE_PACK);
    const fs::path folder =
        fs::temp_directory_path() / ("bwk-large-list-" + std::to_string(getpid()));
    fs::copy(pack, folder, fs::copy_options::recursive);
    fs::current_path(folder);
    WriteSupplies(supplies);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    int fakeNow = 0;
    kit::testing::SetTimeSource([&] { return fakeNow; }, [&](int ms) { fakeNow += ms; });

    int status = 1;
    {
        ProcessObjects objects;
        CGameManagerEX& game = *objects.gameManager;
        if (game.initialize() >= 0) {
            const auto frame = [&] { game.runFramePass(); };
            kit::testing::PushMouseMove(600, 400);
            frame();
            const double rest = CpuMillisecondsPer(120, frame);
            kit::testing::PushMouseMove(100, 250);
            frame();
            const double hovered = CpuMillisecondsPer(120, frame);
            const double wheeled = CpuMillisecondsPer(120, [&] {
                kit::testing::PushWheel(-1.0f);
                game.runFramePass();
            });
            game.shutDown();
            std::printf("supplies:                  %ld\n", supplies);
            std::printf("frame, list at rest:       %.2f ms CPU\n", rest);
            std::printf("frame, list hovered:       %.2f ms CPU\n", hovered);
            std::printf("frame, list wheeled:       %.2f ms CPU\n", wheeled);
            status = 0;
        }
    }
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
    return status;
}
