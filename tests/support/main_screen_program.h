#pragma once
// The tool started on a copy of the sample pack, optionally with the
// supplies of its database replaced, with handles on the main scene and its
// panels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/supply_database.h"
#include "display/scene_holder.h"
#include "mainscene/sequence_main.h"
#include "program_under_test.h"
#include "sample_pack_folder.h"

class MainScreenProgram {
public:
    MainScreenProgram();
    explicit MainScreenProgram(const std::vector<CSupplyData>& supplies);

    ProgramUnderTest& program() { return *program_; }
    Sequence_Main& scene() { return static_cast<Sequence_Main&>(*SceneHolder().currentScene); }
    // The panel of the scene's tree under key.
    template <typename Panel>
    Panel& panel(int32_t key) {
        return static_cast<Panel&>(*scene().rootObject->children.at(key));
    }
    // The canvas pixel of the last drawn frame, as 0xRRGGBB.
    uint32_t CanvasPixel(int x, int y);
    // Runs passes until the program would shut down or count passes ran.
    void Step(int count = 1);

private:
    SamplePackFolder folder_;
    std::unique_ptr<ProgramUnderTest> program_;
};

// Supplies named "S1", "S2", ... with distinct cards.
std::vector<CSupplyData> NumberedSupplies(int count);
