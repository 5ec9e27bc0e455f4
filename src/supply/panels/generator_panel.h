#pragma once
// The generator panel: the thirteen switches of the supply generator, each
// toggled by a click in its rectangle and shown on by a check mark.
#include <cstdint>
#include <string>
#include <vector>

#include "display/display_object.h"
#include "display/scene.h"
#include "supply/generator.h"

class Sequence_Main;

namespace sqmain {

// One switch: the flag it toggles, its click rectangle (the border does not
// count) and the centre of its check mark, in canvas pixels.
struct GeneratorSwitch {
    unsigned char* target;
    int32_t left, top, right, bottom;
    int32_t markX, markY;

    bool Contains(int32_t x, int32_t y) const {
        return left < x && x < right && top < y && y < bottom;
    }
};

class CGenerator : public CDisplayObject, public CSceneBinder<Sequence_Main> {
public:
    CGenerator(CDisplayObject* parent, int32_t ordinal);
    ~CGenerator() override = default;

    // A left click toggles the first switch, in record order, whose rectangle
    // holds the mouse, unless the open picker covers the point; the click is
    // not consumed.
    int32_t Update() override;
    // Switches record index on or off: the slot locks are 0..9.
    void Toggle(int index);
    // A check mark on every switch that is on.
    int32_t Draw() override;
    // What the range switch under the point (its box or its label) does, for
    // the hint line (Shift-JIS); empty elsewhere.
    std::string HintAt(int32_t x, int32_t y) const;

    // The flags, for GenerateSupply.
    const GeneratorSwitches& Switches() const { return flags; }

    // Slot locks 0..9 (off), then the rules, 49-60 and 62-up switches (on).
    GeneratorSwitches flags;
    // Record k toggles flags[k]; built once, in the order of the flags.
    std::vector<GeneratorSwitch> switches;
};

}  // namespace sqmain
