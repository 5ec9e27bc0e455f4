/*
 * Draws the full-screen help list in two columns: on the left the main screen's keys from the key
 * table, on the right the mouse actions, then the picker's and the name field's keys. Each column
 * is a list of input and action pairs, and a pair with an empty action is drawn as a heading.
 * TakeInput must run before other code reads input: while the list shows it blocks all input, and
 * a click or a non-modifier key going down hides it.
 */
#include "mainscene/key_help.h"

#include <string>
#include <vector>

#include "display/image_manager.h"
#include "mainscene/key_commands.h"
#include "shell/input_manager.h"
#include "shell/kit/kit_draw.h"
#include "shell/kit/kit_input.h"
#include "shell/shift_jis_text.h"

namespace sqmain {
namespace {

// One line of the list: what to press or click, and what it does (UTF-8).
// A line without an action is a heading.
struct HelpLine {
    std::string input;
    std::string action;
};

// The mouse's actions; the keys come from the key table.
constexpr const char* kMouseLines[][2] = {
    {u8"ボタン", u8"クリックでその操作"},
    {u8"リストの行", u8"クリックで選ぶ"},
    {u8"ホイール, 上下の端", u8"リストやピッカーを送る"},
    {u8"スロット", u8"クリックでピッカーを開く"},
    {u8"ピッカーのカード", u8"クリックでスロットに入れる"},
    {u8"右クリック", u8"ピッカーを閉じる"},
    {u8"名前欄", u8"クリックで名前を入力"},
    {u8"チェック欄", u8"クリックで切り替え"},
};

// The heading gets an empty action, which DrawColumn takes as the mark of a heading.
void AddKeys(std::vector<HelpLine>& lines, const char* heading, KeyPlace place) {
    lines.push_back({heading, ""});
    for (const KeyHelpLine& key : KeyHelpLines(place, KeyLanguage::kJapanese)) {
        lines.push_back({key.keys, key.action});
    }
}

std::vector<HelpLine> LeftColumn() {
    std::vector<HelpLine> lines;
    AddKeys(lines, u8"キー", KeyPlace::kMainScreen);
    return lines;
}

std::vector<HelpLine> RightColumn() {
    std::vector<HelpLine> lines{{u8"マウス", ""}};
    for (const auto& mouse : kMouseLines) lines.push_back({mouse[0], mouse[1]});
    AddKeys(lines, u8"ピッカーのキー", KeyPlace::kPicker);
    AddKeys(lines, u8"名前欄のキー", KeyPlace::kNameField);
    return lines;
}

// A line's y is kTop + kLineHeight * index, e.g. index 3 gives 52 + 66 = 118; actions start 170
// pixels right of the column's x.
constexpr int kTop = 52;
constexpr int kLineHeight = 22;
constexpr int kActionIndent = 170;
constexpr int kLeftColumnX = 48;
constexpr int kRightColumnX = 548;

const int kModifierKeys[] = {kit::kKeyLeftControl, kit::kKeyRightControl, kit::kKeyLeftShift,
                             kit::kKeyRightShift,  kit::kKeyLeftAlt,      kit::kKeyRightAlt};

// A count of exactly 1 means the key went down this frame. Modifier keys are skipped so that
// pressing Ctrl, Shift or Alt alone leaves the list shown.
bool AnyKeyWentDown(const CInputManager& input) {
    for (int code = 0; code < 256; ++code) {
        if (input.keyCount[code] != 1) continue;
        bool modifier = false;
        for (int key : kModifierKeys) modifier = modifier || key == code;
        if (!modifier) return true;
    }
    return false;
}

void DrawColumn(const std::vector<HelpLine>& lines, int x) {
    const CImageManagerEX& images = ImageManager();
    const uint32_t white = kit::MakeColour(255, 255, 255);
    const uint32_t heading = kit::MakeColour(255, 224, 128);
    const uint32_t edge = kit::MakeColour(32, 24, 72);
    for (size_t index = 0; index < lines.size(); ++index) {
        const int y = kTop + kLineHeight * static_cast<int>(index);
        const HelpLine& line = lines[index];
        // Any line with an empty action, key line or not, is drawn as a heading.
        const bool isHeading = line.action.empty();
        // Strings are stored as UTF-8 and converted to Shift-JIS only for drawing.
        DrawFormatText(x, y, isHeading ? heading : white, edge, images.largeFont, kAlignLeft, "%s",
                       ShiftJis(line.input.c_str()).c_str());
        if (isHeading) continue;
        DrawFormatText(x + kActionIndent, y, white, edge, images.largeFont, kAlignLeft, "%s",
                       ShiftJis(line.action.c_str()).c_str());
    }
}

}  // namespace

CKeyHelp::CKeyHelp(CDisplayObject* parent, int32_t ordinal) : CDisplayObject(parent, ordinal) {}

void CKeyHelp::Show() { SetMode(kShown); }

void CKeyHelp::TakeInput() {
    if (!Shown()) return;
    CInputManager& input = Input();
    // Input already blocked by something earlier this frame is left alone.
    if (input.inputBlocked) return;
    if (input.leftClicked || input.rightClicked || AnyKeyWentDown(input)) SetMode(kHidden);
    // Blocked also in the frame that hides the list, so the closing key or click does not act
    // under it.
    input.inputBlocked = true;
}

void CKeyHelp::SetMode(int32_t mode) {
    state = mode;
    // Every mode change restarts the frame count.
    stateFrames = 0;
}

int32_t CKeyHelp::Draw() {
    if (!Shown()) return 0;
    // A nearly opaque dark box over the 1024 x 512 screen keeps the screen under the list faintly
    // visible.
    kit::SetBlendMode(kit::kBlendAlpha, 235);
    kit::DrawBox(0, 0, 1024, 512, kit::MakeColour(12, 16, 40), true);
    kit::SetBlendMode(kit::kBlendNone, 0);
    const CImageManagerEX& images = ImageManager();
    const uint32_t white = kit::MakeColour(255, 255, 255);
    const uint32_t edge = kit::MakeColour(32, 24, 72);
    DrawFormatText(512, 16, white, edge, images.largeFont, kAlignCentre, "%s",
                   ShiftJis("キーとマウスの操作").c_str());
    // Built on the first shown frame and kept, so the key table is read once.
    static const std::vector<HelpLine> left = LeftColumn();
    static const std::vector<HelpLine> right = RightColumn();
    DrawColumn(left, kLeftColumnX);
    DrawColumn(right, kRightColumnX);
    DrawFormatText(512, 486, white, edge, images.smallFont, kAlignCentre, "%s",
                   ShiftJis("どれかのキーを押すかクリックすると閉じます").c_str());
    return 0;
}

}  // namespace sqmain
