// Prints the tool's figures on this machine beside their goals: start-up CPU
// from exec to the first presented frame, idle CPU, the CPU of a main-screen
// frame with the picker closed and open, each against a bare SDL loop on the
// same renderer, and a frame with the window at 1x, 2x and 3x against the bare
// loop at that size; GenerateSupply calls per second; peak resident memory of a
// scripted session. Every figure is the min and the median over rounds that
// alternate the tool and its bare counterpart, all in one run. Runs on SDL's
// dummy driver and, when DISPLAY is set, on the display with the renderer
// that the tool chooses there. Each measurement runs in a child process on a
// copy of the sample pack.
//
// Usage: bwk_figures [--rounds N] [--session-seconds S] [--quick] [SAMPLE_PACK]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "figures_child.h"
#include "figures_report.h"
#include "figures_work.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    int rounds = 5;
    double sessionSeconds = 10.0;
    int framesPerBatch = 120;
    fs::path pack = BWK_SAMPLE_PACK;
};

const char kUsage[] =
    "usage: bwk_figures [--rounds N] [--session-seconds S] [--quick] [SAMPLE_PACK]\n"
    "  --rounds N           rounds of each figure, tool and bare alternating (default 5)\n"
    "  --session-seconds S  length of the session whose peak memory is taken (default 10)\n"
    "  --quick              2 rounds, a 2-second session and shorter frame batches\n";

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--rounds" && hasValue) {
            options.rounds = std::atoi(argv[++i]);
        } else if (argument == "--session-seconds" && hasValue) {
            options.sessionSeconds = std::atof(argv[++i]);
        } else if (argument == "--quick") {
            options.rounds = 2;
            options.sessionSeconds = 2.0;
            options.framesPerBatch = 30;
        } else if (argument.rfind("--", 0) != 0) {
            options.pack = argument;
        } else {
            return false;
        }
    }
    return options.rounds > 0 && options.sessionSeconds > 0;
}

std::vector<std::string> Drivers() {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return {"dummy", "x11"};
    return {"dummy"};
}

// Starts of the tool to its first frame and of a bare window, alternating.
void MeasureStartUp(const Options& options, const std::string& driver, const fs::path& folder,
                    Report& report) {
    const std::vector<std::string> environment = {"SDL_VIDEODRIVER=" + driver,
                                                  "BWK_EXIT_AFTER_FIRST_FRAME=1"};
    const std::vector<std::string> tool = {BWK_TOOL_PATH, "--data-dir", folder.string()};
    const std::vector<std::string> bare = {"/proc/self/exe", "--bare-first-frame"};
    RunProgram(tool, environment);  // warms the file cache; not counted
    std::vector<double> toolMs, bareMs, toolMiB, bareMiB;
    for (int round = 0; round < options.rounds; ++round) {
        const ChildRun toolRun = RunProgram(tool, environment);
        const ChildRun bareRun = RunProgram(bare, environment);
        if (!toolRun.ok || !bareRun.ok) return report.Failed("start-up (" + driver + ")");
        toolMs.push_back(toolRun.cpuSeconds * 1000);
        bareMs.push_back(bareRun.cpuSeconds * 1000);
        toolMiB.push_back(toolRun.peakMiB);
        bareMiB.push_back(bareRun.peakMiB);
    }
    Goal goal = driver == "dummy" ? Goal::Below(150, "ms") : Goal::None();
    report.Add("start-up to the first frame, CPU (" + driver + ")", "ms", toolMs, bareMs, goal);
    report.Add("peak resident to the first frame (" + driver + ")", "MiB", toolMiB, bareMiB,
               Goal::Below(80, "MiB"));
}

// A frame of the window at the factor must fit into the 16.7 ms of one
// frame at 60 a second.
void ReportFramesAtSize(const Options& options, double factor, const std::string& where,
                         Report& report) {
    const ChildRun run = RunForked(
        [&] { return MeasureFramesAtSize(factor, options.rounds, options.framesPerBatch); });
    char size[16];
    std::snprintf(size, sizeof size, "%gx", factor);
    if (!run.ok) return report.Failed(std::string("frames at ") + size + " (" + where + ")");
    const int n = options.rounds;
    report.Add(std::string("frame at ") + size + ", CPU (" + where + ")", "us",
               Column(run.values, 0, 2, n), Column(run.values, 1, 2, n),
               Goal::Below(1e6 / 60, "us"));
    report.Add(std::string("frames per second at ") + size + " (" + where + ")", "fps",
               Column(run.values, 2 * n, 1, n), {}, Goal::AtLeast(59, "fps"));
}

void MeasureDisplayFigures(const Options& options, const std::string& driver, Report& report) {
    setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    const ChildRun idle = RunForked([&] { return MeasureIdle(options.rounds); });
    const ChildRun frames =
        RunForked([&] { return MeasureFrames(options.rounds, options.framesPerBatch); });
    const ChildRun session = RunForked([&] { return RunSession(options.sessionSeconds); });
    const std::string where = driver + ", " + (frames.renderer.empty() ? "?" : frames.renderer);
    if (!idle.ok) report.Failed("idle (" + where + ")");
    if (!frames.ok) report.Failed("frames (" + where + ")");
    if (!session.ok) report.Failed("session (" + where + ")");
    if (idle.ok) {
        const int n = options.rounds;
        report.Add("idle, CPU per second (" + where + ")", "ms", Column(idle.values, 0, 2, n),
                   Column(idle.values, 1, 2, n), Goal::RatioAtMost(1.5));
        report.Add("frames per second while idle (" + where + ")", "fps",
                   Column(idle.values, 2 * n, 1, n), {}, Goal::AtLeast(59, "fps"));
    }
    if (frames.ok) {
        const std::vector<double> bare = Column(frames.values, 2, 3, options.rounds);
        report.Add("frame, picker closed, CPU (" + where + ")", "us",
                   Column(frames.values, 0, 3, options.rounds), bare, Goal::RatioAtMost(3));
        report.Add("frame, picker open, CPU (" + where + ")", "us",
                   Column(frames.values, 1, 3, options.rounds), bare, Goal::RatioAtMost(5));
    }
    for (double factor : {1.0, 2.0, 3.0}) ReportFramesAtSize(options, factor, where, report);
    if (session.ok) {
        char label[96];
        std::snprintf(label, sizeof label, "peak resident, %.0f s session (%s)",
                      options.sessionSeconds, where.c_str());
        report.Add(label, "MiB", {session.peakMiB}, {}, Goal::Below(80, "MiB"));
    }
}

void MeasureGenerator(const Options& options, Report& report) {
    const ChildRun run = RunForked([&] { return MeasureGenerate(options.rounds); });
    if (!run.ok) return report.Failed("GenerateSupply");
    report.Add("GenerateSupply, rules on", "calls/s", Column(run.values, 0, 2, options.rounds), {},
               Goal::AtLeast(1e6, "calls/s"));
    report.Add("GenerateSupply, rules off", "calls/s", Column(run.values, 1, 2, options.rounds), {},
               Goal::None());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--bare-first-frame") == 0) return BareFirstFrame();
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const fs::path folder = fs::temp_directory_path() / ("bwk-figures-" + std::to_string(getpid()));
    std::error_code error;
    fs::copy(options.pack, folder, fs::copy_options::recursive, error);
    if (error) {
        std::fprintf(stderr, "bwk_figures: cannot copy the sample pack %s: %s\n",
                     options.pack.c_str(), error.message().c_str());
        return 1;
    }
    fs::current_path(folder);
    Report report(options.rounds);
    for (const std::string& driver : Drivers()) MeasureStartUp(options, driver, folder, report);
    MeasureGenerator(options, report);
    for (const std::string& driver : Drivers()) MeasureDisplayFigures(options, driver, report);
    report.Print();
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder, error);
    return report.AllMeasured() ? 0 : 1;
}
