#pragma once
// The distribution's fonts that the kit falls back to for text in a face it
// does not know (its formatted text, a missing font file): a free Japanese
// face first.
#include <string>
#include <vector>

inline const std::vector<std::string>& SystemFontFiles() {
    static const std::vector<std::string> files = {
        "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    return files;
}
