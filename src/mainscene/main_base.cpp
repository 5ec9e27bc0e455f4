/*
 * Runs the main panel as two states kept in state: showing the edited supply's name, or typing it
 * in a kit text entry whose handle is keyInput. HandleInput switches between them once per frame.
 * StartNameEntry makes the entry, and TakeName or CancelEntry delete it before SetMode returns to
 * showing. Draw clips to the name area and shows either the name or the live entry with its
 * character counter.
 */
#include "mainscene/main_base.h"

#include "data/supply_database.h"
#include "display/image_manager.h"
#include "mainscene/sequence_main.h"
#include "shell/input_manager.h"
#include "shell/kit/kit_clipboard.h"
#include "shell/kit/kit_draw.h"
#include "shell/kit/kit_encoding.h"
#include "shell/kit/kit_input.h"
#include "shell/kit/kit_key_input.h"
#include "shell/kit/kit_text.h"
#include "shell/shift_jis_text.h"

namespace sqmain {
namespace {

constexpr int kNameX = 213;
constexpr int kNameY = 119;
// While typing, the count of characters used sits at the field's right end,
// and the text scrolls in the room left of it.
constexpr int kCounterRightMargin = 4;
// Text stops this far inside the name area's right border, within its frame.
constexpr int kFieldInset = 3;
constexpr int kCounterY = 122;
constexpr int kCounterGap = 6;

struct FrameImage {
    int entry;
    int x, y;
};
// Each is an index into baseImages and the centre point it is drawn at each frame, before the name
// or entry.
constexpr FrameImage kFrameImages[] = {{1, 924, 487}, {2, 94, 30}, {3, 447, 145}, {18, 395, 58}};

}  // namespace

// Moves end forward one character at a time, by the width the kit gives for the byte at end, until
// count characters are kept or the text runs out. Example: a one-byte 'a' followed by a lone lead
// byte, with count 2. The 'a' moves end to 1; the lead byte is then last, so the loop stops and
// only "a" is returned.
std::string FirstCharacters(const std::string& text, size_t count) {
    size_t end = 0;
    for (size_t kept = 0; kept < count && end < text.size(); ++kept) {
        // A lead byte at the very end is half a character: left out.
        const bool leadAtEnd =
            end + 1 == text.size() && kit::IsCp932LeadByte(static_cast<unsigned char>(text[end]));
        if (leadAtEnd) break;
        end += kit::Cp932CharacterWidth(text, end);
    }
    return text.substr(0, end);
}

void ExplainPasteWithoutText(Sequence_Main& scene) {
    const CInputManager& input = Input();
    // A keyCount of exactly 1 means V went down this frame, so holding the key does not repeat the
    // refusal.
    if (input.ctrlCount == 0 || input.keyCount[kit::kKeyV] != 1) return;
    if (kit::GetClipboardText()) return;
    scene.ShowRefusal(ShiftJis("貼り付け: クリップボードにテキストがありません"));
}

CMainBase::CMainBase(CDisplayObject* parent, int32_t ordinal) : CDisplayObject(parent, ordinal) {}

// The name is checked for being taken only while typing, so the click that opens the entry does
// not also end it in the same frame. A taken name is checked before Escape.
void CMainBase::HandleInput() {
    if (state == kShowingName) {
        if (ClickedInNameArea()) StartNameEntry();
    } else if (NameTaken()) {
        TakeName();
    } else if (EntryCancelled()) {
        CancelEntry();
    } else if (!Input().inputBlocked) {
        ExplainPasteWithoutText(*scene);
    }
}

void CMainBase::EndEntry() {
    if (state == kTypingName) TakeName();
}

// The comparisons are strict: a click on the border line itself, such as mouseX equal to areaLeft,
// does not count.
bool CMainBase::ClickedInNameArea() const {
    const CInputManager& input = Input();
    return !input.inputBlocked && input.leftClicked && areaLeft < input.mouseX &&
           input.mouseX < areaRight && areaTop < input.mouseY && input.mouseY < areaBottom;
}

bool CMainBase::NameTaken() const {
    const CInputManager& input = Input();
    if (input.inputBlocked) return false;
    return input.leftClicked || kit::CheckKeyInput(keyInput) == kit::kEndedByEnter;
}

bool CMainBase::EntryCancelled() const {
    return !Input().inputBlocked && kit::CheckKeyInput(keyInput) == kit::kCancelledByEscape;
}

void CMainBase::StartNameEntry() {
    // Keeps a second entry from being made over the live one.
    if (state == kTypingName) return;
    const std::string& name = scene->editSupply.name;
    keyInput = kit::MakeKeyInput(kEntryBytes, true, false, false);
    kit::SetKeyInputMaxCharacters(keyInput, static_cast<int>(kNameCharacters));
    kit::SetKeyInputText(keyInput, name);
    // Selects the whole name, in bytes, so the first key typed replaces it.
    kit::SetKeyInputSelection(keyInput, 0, static_cast<int>(name.size()));
    kit::SetKeyInputCursorBlink(true);
    kit::ActivateKeyInput(keyInput);
    SetMode(kTypingName);
}

void CMainBase::TakeName() {
    const std::string typed = kit::GetKeyInputText(keyInput);
    kit::DeleteKeyInput(keyInput);
    scene->SetSupplyName(MakeStorableSupplyName(FirstCharacters(typed, kNameCharacters)));
    SetMode(kShowingName);
}

void CMainBase::CancelEntry() {
    kit::DeleteKeyInput(keyInput);
    SetMode(kShowingName);
}

void CMainBase::SetMode(int32_t mode) {
    state = mode;
    stateFrames = 0;
}

int32_t CMainBase::Draw() {
    const CImageManagerEX& images = ImageManager();
    for (const FrameImage& frame : kFrameImages) {
        kit::DrawImageCentred(frame.x, frame.y, 1.0, 0.0, images.baseImages[frame.entry], true,
                              false);
    }
    // Clips one pixel inside the left and top edges and kFieldInset inside the right edge: 211 to
    // 428 with the default area.
    kit::SetDrawArea(areaLeft + 1, areaTop + 1, areaRight - kFieldInset, areaBottom);
    if (state == kShowingName) {
        DrawName(scene->editSupply.name);
    } else {
        DrawEntry();
    }
    kit::ResetDrawArea();
    return 0;
}

void CMainBase::DrawName(const std::string& name) const {
    DrawFormatText(kNameX, kNameY, kit::MakeColour(255, 255, 255), kit::MakeColour(66, 66, 66),
                   ImageManager().largeFont, kAlignLeft, "%s", name.c_str());
}

void CMainBase::DrawEntry() const {
    const CImageManagerEX& images = ImageManager();
    const std::string counter = std::to_string(kit::GetKeyInputCharacterCount(keyInput)) + "/" +
                                std::to_string(kNameCharacters);
    // The counter and the field share the row. With a counter 20 pixels wide, counterLeft is 407,
    // and the field gets 407 - 6 - 213 = 188 pixels to scroll in.
    const int counterRight = areaRight - kCounterRightMargin;
    DrawFormatText(counterRight, kCounterY, kit::MakeColour(255, 255, 255),
                   kit::MakeColour(66, 66, 66), images.smallFont, kAlignRight, "%s",
                   counter.c_str());
    const int counterLeft = counterRight - kit::MeasureText(counter, images.smallFont);
    kit::SetKeyInputFont(images.largeFont);
    kit::DrawKeyInputInField(kNameX, kNameY, counterLeft - kCounterGap - kNameX, keyInput);
}

}  // namespace sqmain
