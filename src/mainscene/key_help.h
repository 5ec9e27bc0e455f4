#pragma once
// The list of every key and mouse action, over the whole screen. While it
// shows it takes all input: the first key that goes down (Ctrl, Shift or Alt
// alone excepted) or a click hides it, and nothing under it acts on that
// input.
#include <cstdint>

#include "display/display_object.h"

namespace sqmain {

class CKeyHelp : public CDisplayObject {
public:
    enum Mode : int32_t { kHidden = 0, kShown = 1 };

    CKeyHelp(CDisplayObject* parent, int32_t ordinal);

    void Show();
    bool Shown() const { return state == kShown; }
    // At the start of a frame, before anything else reads the input.
    void TakeInput();
    int32_t Draw() override;

private:
    void SetMode(int32_t mode);
};

}  // namespace sqmain
