#pragma once
// The main panel: the fixed frame images of the main screen and the name of
// the supply being edited. A click in the name area opens a text entry that
// starts with the name selected; the next click or Enter takes the edited
// name, Escape keeps the old one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "display/display_object.h"
#include "display/scene.h"

class Sequence_Main;

namespace sqmain {

class CMainBase : public CDisplayObject, public CSceneBinder<Sequence_Main> {
public:
    // The values of state.
    enum Mode : int32_t { kShowingName = 0, kTypingName = 1 };
    static constexpr int kEntryBytes = 64;
    // The longest name, a double-byte character counting as one.
    static constexpr size_t kNameCharacters = 12;

    CMainBase(CDisplayObject* parent, int32_t ordinal);

    // Showing: a click strictly inside the name area starts the name entry.
    // Typing, from the next frame on: a click anywhere, or Enter, takes the
    // entry's text as the edited supply's name; Escape ends the entry and
    // keeps the name. The scene calls this at the start of each frame, before
    // its commands and the other panels see the click, so that the name goes
    // to the supply it was typed for.
    void HandleInput();
    // Showing: opens the entry with the current name selected, so that typing
    // replaces it and the arrows edit it. What a click in the name area does.
    void StartNameEntry();
    // Typing: takes the entry's text as the name at once.
    void EndEntry();
    // The name entry takes the keyboard's text and editing keys.
    bool TakesText() const { return state == kTypingName; }
    int32_t Draw() override;

    // The name area; its border lies outside.
    int32_t areaLeft = 210;
    int32_t areaTop = 94;
    int32_t areaRight = 431;
    int32_t areaBottom = 139;
    // The kit's text entry while typing; 0 before the first one.
    int keyInput = 0;

private:
    bool ClickedInNameArea() const;
    bool NameTaken() const;
    bool EntryCancelled() const;
    void TakeName();
    void CancelEntry();
    void DrawName(const std::string& name) const;
    void DrawEntry() const;
    void SetMode(int32_t mode);
};

// Says so when Ctrl+V went down in this frame, for a text entry, while the
// clipboard holds no text to paste.
void ExplainPasteWithoutText(Sequence_Main& scene);

// The first count characters of a Shift-JIS text, a double-byte character
// counting as one. A lead byte without its second byte is dropped.
std::string FirstCharacters(const std::string& text, size_t count);

}  // namespace sqmain
