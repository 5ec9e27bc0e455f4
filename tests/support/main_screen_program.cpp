/*
 * Starts the program on a sample pack copy, with the supplies written into the copy's database
 * beforehand if given. folder_ is declared before program_, so the copy exists before the program
 * starts and is removed after it ends.
 */
#include "main_screen_program.h"

#include "shell/game_manager.h"
#include "shell/kit/kit_draw.h"

MainScreenProgram::MainScreenProgram() : program_(std::make_unique<ProgramUnderTest>()) {}

// The database is written before ProgramUnderTest is made, because the program reads it when it
// starts.
MainScreenProgram::MainScreenProgram(const std::vector<CSupplyData>& supplies) {
    folder_.WriteFile(kSupplyDataBasePath, FormatSupplyDataBase(supplies));
    program_ = std::make_unique<ProgramUnderTest>();
}

uint32_t MainScreenProgram::CanvasPixel(int x, int y) {
    kit::SetDrawTarget(program_->gameManager().canvas);
    return kit::testing::ReadPixel(x, y);
}

void MainScreenProgram::Step(int count) {
    for (int pass = 0; pass < count; ++pass) {
        if (!program_->Step()) return;
    }
}

std::vector<CSupplyData> NumberedSupplies(int count) {
    std::vector<CSupplyData> supplies(count);
    for (int index = 0; index < count; ++index) {
        supplies[index].name = "S" + std::to_string(index + 1);
        for (int slot = 0; slot < 10; ++slot) {
            // The ten slots take ten consecutive values modulo 40, so a supply has no repeated
            // card. Index 35 wraps: its slots hold 53 to 57, then 18 to 22.
            supplies[index].cards[slot] = static_cast<int16_t>(18 + (index + slot) % 40);
        }
    }
    return supplies;
}
