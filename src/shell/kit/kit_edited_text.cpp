// Editing of an entry's Shift-JIS text by whole characters.
#include <algorithm>
#include <vector>

#include "internal/edited_text.h"
#include "shell/kit/kit_encoding.h"

namespace kit {
namespace {

// Byte offsets where the characters of a Shift-JIS text begin.
std::vector<size_t> CharacterStarts(const std::string& text) {
    // Steps by Cp932CharacterWidth, so a lead byte at the very end counts as a one-byte character.
    // For example, "a\x82\xA0b" gives starts 0, 1 and 3.
    std::vector<size_t> starts;
    for (size_t at = 0; at < text.size(); at += Cp932CharacterWidth(text, at)) {
        starts.push_back(at);
    }
    return starts;
}

// Returns the last character start strictly before offset, or 0 when there is none. With starts 0,
// 1 and 3, an offset of 3 gives 1 and an offset of 1 gives 0.
size_t PreviousBoundary(const std::string& text, size_t offset) {
    size_t previous = 0;
    for (size_t start : CharacterStarts(text)) {
        if (start >= offset) break;
        previous = start;
    }
    return previous;
}

// Returns the first character start strictly after offset, or the text size when there is none.
// With "a\x82\xA0b", an offset of 1 gives 3 and an offset of 3 gives 4.
size_t NextBoundary(const std::string& text, size_t offset) {
    for (size_t start : CharacterStarts(text)) {
        if (start > offset) return start;
    }
    return text.size();
}

}  // namespace

// Counts characters, not bytes; Accepts compares this count against maxCharacters.
size_t EditedText::CharacterCount() const { return CharacterStarts(text_).size(); }

// Resetting the caret before Deselect leaves an empty selection at 0, so Insert erases nothing.
// The new text then passes through the same Accepts filter, so characters beyond the limits are
// dropped.
void EditedText::SetText(const std::string& cp932) {
    text_.clear();
    caret_ = 0;
    Deselect();
    Insert(cp932);
}

// The two ends may come in either order. Each end is moved down to a character start, and offsets
// past the end become the text size, so a selection never splits a double-byte character.
void EditedText::Select(size_t begin, size_t end) {
    selectionBegin_ = BoundaryAtOrBefore(std::min(begin, end));
    selectionEnd_ = BoundaryAtOrBefore(std::max(begin, end));
    caret_ = selectionEnd_;
}

bool EditedText::Accepts(const std::string& character) const {
    // Refuses control bytes below 0x20 and DEL (0x7F).
    if (static_cast<unsigned char>(character[0]) < 0x20 || character[0] == 0x7F) return false;
    if (limits.singleByteOnly && character.size() != 1) return false;
    if (limits.digitsOnly && (character.size() != 1 || character[0] < '0' || character[0] > '9')) {
        return false;
    }
    // Counts the characters already present, so with maxCharacters 3 and three characters in the
    // text, a fourth is refused. A negative maxCharacters means no limit.
    if (limits.maxCharacters >= 0 &&
        CharacterCount() >= static_cast<size_t>(limits.maxCharacters)) {
        return false;
    }
    return static_cast<int>(text_.size() + character.size()) <= limits.maxBytes;
}

// Any selection is replaced first. Each refused character is skipped while later ones may still be
// inserted: with digitsOnly, "1a2" inserts "12".
void EditedText::Insert(const std::string& cp932) {
    EraseSelection();
    for (size_t at = 0; at < cp932.size();) {
        const std::string character = cp932.substr(at, Cp932CharacterWidth(cp932, at));
        at += character.size();
        if (!Accepts(character)) continue;
        text_.insert(caret_, character);
        caret_ += character.size();
    }
}

void EditedText::Backspace() {
    if (HasSelection()) {
        EraseSelection();
        return;
    }
    if (caret_ == 0) return;
    // Steps back a whole character, so both bytes of a double-byte character go at once.
    const size_t start = PreviousBoundary(text_, caret_);
    text_.erase(start, caret_ - start);
    caret_ = start;
}

void EditedText::DeleteForward() {
    if (HasSelection()) {
        EraseSelection();
        return;
    }
    // Erases from the caret to the next character start, which is one or two bytes.
    if (caret_ < text_.size()) text_.erase(caret_, NextBoundary(text_, caret_) - caret_);
}

void EditedText::MoveLeft() {
    // With a selection, the caret only collapses to the selection's start and moves no further;
    // MoveRight does the same at the end.
    if (HasSelection()) {
        caret_ = selectionBegin_;
        Deselect();
        return;
    }
    caret_ = PreviousBoundary(text_, caret_);
}

void EditedText::MoveRight() {
    if (HasSelection()) {
        caret_ = selectionEnd_;
        Deselect();
        return;
    }
    caret_ = NextBoundary(text_, caret_);
}

void EditedText::MoveHome() {
    caret_ = 0;
    Deselect();
}

void EditedText::MoveEnd() {
    caret_ = text_.size();
    Deselect();
}

void EditedText::EraseSelection() {
    if (!HasSelection()) return;
    text_.erase(selectionBegin_, selectionEnd_ - selectionBegin_);
    caret_ = selectionBegin_;
    Deselect();
}

// Collapses the selection to an empty one at the caret; HasSelection is then false.
void EditedText::Deselect() { selectionBegin_ = selectionEnd_ = caret_; }

size_t EditedText::BoundaryAtOrBefore(size_t offset) const {
    // Offsets at or past the end give the text size, which is a valid caret position.
    if (offset >= text_.size()) return text_.size();
    size_t boundary = 0;
    for (size_t start : CharacterStarts(text_)) {
        if (start > offset) break;
        boundary = start;
    }
    return boundary;
}

}  // namespace kit
