#include "kit_session.h"

#include <filesystem>
#include <random>

#include "shell/system_fonts.h"

KitSession::KitSession() {
    kit::SetScreenMode(1024, 512, 32, 60);
    kit::SetWaitForVerticalSync(false);
    kit::SetSystemFontFiles(SystemFontFiles());
    ok_ = kit::Initialize() == 0;
}

KitSession::~KitSession() { kit::End(); }

FakeClock::FakeClock(int start) : now(start) {
    kit::testing::SetTimeSource([this] { return now; },
                                 [this](int ms) {
                                     now += ms;
                                     slept += ms;
                                     lastSleep = ms;
                                 });
}

FakeClock::~FakeClock() { kit::testing::SetTimeSource(nullptr, nullptr); }

std::string MakeTempDir() {
    static std::mt19937 random(std::random_device{}());
    auto path = std::filesystem::temp_directory_path() /
                ("bwk-test-" + std::to_string(random()));
    std::filesystem::create_directories(path);
    return path.string();
}
