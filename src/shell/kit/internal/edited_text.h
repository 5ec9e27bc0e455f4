#pragma once
// The text of one entry and its editing, in Shift-JIS (CP932) bytes. The
// caret and the selection always sit on character boundaries, so that every
// step moves or removes a whole double-byte character.
#include <cstddef>
#include <string>

namespace kit {

struct TextLimits {
    int maxBytes = 0;
    int maxCharacters = -1;  // -1: only the byte limit
    bool singleByteOnly = false;
    bool digitsOnly = false;
};

class EditedText {
public:
    TextLimits limits;

    const std::string& text() const { return text_; }
    size_t caret() const { return caret_; }
    size_t selectionBegin() const { return selectionBegin_; }
    size_t selectionEnd() const { return selectionEnd_; }
    bool HasSelection() const { return selectionBegin_ != selectionEnd_; }
    size_t CharacterCount() const;

    // Replaces the text with the characters of cp932 that typing would take;
    // the caret goes to the end and nothing is selected.
    void SetText(const std::string& cp932);
    // Selects the characters between two byte offsets (rounded down to
    // character boundaries); the caret goes to the end of the selection.
    void Select(size_t begin, size_t end);
    // Replaces the selection with the characters that the limits allow;
    // control characters are dropped.
    void Insert(const std::string& cp932);
    // Remove the selection, or else the character before or after the caret.
    void Backspace();
    void DeleteForward();
    // Move the caret by one character, or to an end of the selection, which
    // they drop; Home and End go to the ends of the text.
    void MoveLeft();
    void MoveRight();
    void MoveHome();
    void MoveEnd();

private:
    bool Accepts(const std::string& character) const;
    void EraseSelection();
    void Deselect();
    size_t BoundaryAtOrBefore(size_t offset) const;

    std::string text_;
    size_t caret_ = 0;
    size_t selectionBegin_ = 0;
    size_t selectionEnd_ = 0;
};

}  // namespace kit
