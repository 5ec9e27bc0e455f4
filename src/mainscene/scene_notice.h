#pragma once
// A short message at the foot of the screen that fades out: what a command
// did, or in one line why it was refused. Refusals also go to stderr.
#include <cstdint>
#include <string>

class CSceneNotice {
public:
    // text is Shift-JIS and replaces any message still shown.
    void Show(const std::string& text);
    void ShowRefusal(const std::string& text);
    // Draws the message while it lasts; one call per frame.
    void Draw();

    const std::string& text() const { return text_; }
    bool shown() const { return frames_ > 0; }

private:
    std::string text_;
    bool refusal_ = false;
    int32_t frames_ = 0;
};
