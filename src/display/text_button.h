#pragma once
// A button drawn as a framed box with a one-line label instead of pictures;
// it hovers, presses and raises its event as an image button does.
#include <cstdint>
#include <string>

#include "display/button_object.h"

class CTextButton : public CButtonObject {
public:
    CTextButton(CDisplayObject* parent, int32_t ordinal);
    int32_t Draw() override;

    std::string label;  // Shift-JIS
    int font = 0;
    // Drawn faded, for a command that has nothing to do now; clicks still count.
    bool dimmed = false;
};
