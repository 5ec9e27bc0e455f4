#include "mainscene/main_base.h"

#include "data/supply_database.h"
#include "display/image_manager.h"
#include "mainscene/sequence_main.h"
#include "shell/input_manager.h"
#include "shell/kit/kit_draw.h"
#include "shell/kit/kit_encoding.h"
#include "shell/kit/kit_input.h"
#include "shell/kit/kit_key_input.h"

namespace sqmain {
namespace {

constexpr int kNameX = 213;
constexpr int kNameY = 119;

struct FrameImage {
    int entry;
    int x, y;
};
constexpr FrameImage kFrameImages[] = {{1, 924, 487}, {2, 94, 30}, {3, 447, 145}, {18, 395, 58}};

bool KeyWentDown(int scanCode) { return Input().keyCount[scanCode] == 1; }

}  // namespace

std::string FirstCharacters(const std::string& text, size_t count) {
    size_t end = 0;
    for (size_t kept = 0; kept < count && end < text.size(); ++kept) {
        const bool doubleByte = kit::IsCp932LeadByte(static_cast<unsigned char>(text[end]));
        if (doubleByte && end + 1 >= text.size()) break;
        end += doubleByte ? 2 : 1;
    }
    return text.substr(0, end);
}

CMainBase::CMainBase(CDisplayObject* parent, int32_t ordinal) : CDisplayObject(parent, ordinal) {}

void CMainBase::HandleInput() {
    if (state == kShowingName) {
        if (ClickedInNameArea()) OpenEntry();
    } else if (NameTaken()) {
        TakeName();
    }
}

void CMainBase::EndEntry() {
    if (state == kTypingName) TakeName();
}

bool CMainBase::ClickedInNameArea() const {
    const CInputManager& input = Input();
    return !input.inputBlocked && input.leftClicked && areaLeft < input.mouseX &&
           input.mouseX < areaRight && areaTop < input.mouseY && input.mouseY < areaBottom;
}

bool CMainBase::NameTaken() const {
    const CInputManager& input = Input();
    if (input.inputBlocked) return false;
    if (input.leftClicked) return true;
    const bool entryEnded = kit::GetActiveKeyInput() != keyInput;
    return entryEnded && (KeyWentDown(kit::kKeyEnter) || KeyWentDown(kit::kKeyPadEnter));
}

void CMainBase::OpenEntry() {
    keyInput = kit::MakeKeyInput(kEntryBytes, true, false, false);
    kit::SetKeyInputFont(ImageManager().largeFont);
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

void CMainBase::SetMode(int32_t mode) {
    state = mode;
    stateFrames = 0;
}

int32_t CMainBase::Draw() {
    const CImageManagerEX& images = ImageManager();
    for (const FrameImage& frame : kFrameImages) {
        kit::DrawImageCentred(frame.x, frame.y, 1.0, 0.0, images.baseImages[frame.entry], true, false);
    }
    if (state == kShowingName) {
        DrawFormatText(kNameX, kNameY, kit::MakeColour(255, 255, 255), kit::MakeColour(66, 66, 66),
                       images.largeFont, kAlignLeft, "%s", scene->editSupply.name.c_str());
    } else {
        kit::DrawKeyInput(kNameX, kNameY, keyInput);
    }
    return 0;
}

}  // namespace sqmain
