#include "mainscene/key_help.h"

#include "display/image_manager.h"
#include "shell/input_manager.h"
#include "shell/kit/kit_draw.h"
#include "shell/kit/kit_input.h"
#include "shell/shift_jis_text.h"

namespace sqmain {
namespace {

// One line of the list: what to press or click, and what it does. A line
// without an action is a heading.
struct HelpLine {
    const char* input;  // UTF-8
    const char* action;
};

constexpr HelpLine kKeyLines[] = {
    {u8"キー", nullptr},
    {u8"Ctrl+S", u8"セーブ"},
    {u8"Ctrl+N", u8"新しいサプライを追加"},
    {u8"Delete", u8"選んだサプライを削除"},
    {u8"Alt+↑ / Alt+↓", u8"選んだサプライを上へ / 下へ"},
    {u8"↑ / ↓", u8"前 / 次のサプライを選ぶ"},
    {u8"Ctrl+R, Ctrl+Enter", u8"リストに反映"},
    {u8"Space, G", u8"サプライを生成"},
    {u8"1 … 9, 0", u8"スロット1 … 10のロック"},
    {u8"Shift+1 … 0", u8"そのスロットのカードを選ぶ"},
    {u8"F2, Ctrl+L", u8"名前を入力"},
    {u8"Ctrl+Z", u8"元に戻す"},
    {u8"Ctrl+Y, Ctrl+Shift+Z", u8"やり直す"},
    {u8"Ctrl+C / Ctrl+V", u8"コピー / 貼り付け"},
    {u8"Ctrl+E", u8"サプライの画像を保存"},
    {u8"Ctrl+= / Ctrl+-", u8"ウィンドウを大きく / 小さく"},
    {u8"Ctrl+Home", u8"ウィンドウを元の大きさに"},
    {u8"Ctrl+Q", u8"終了"},
    {u8"F1, ?", u8"この一覧"},
};

constexpr HelpLine kMouseLines[] = {
    {u8"マウス", nullptr},
    {u8"ボタン", u8"クリックでその操作"},
    {u8"リストの行", u8"クリックで選ぶ"},
    {u8"ホイール, 上下の端", u8"リストやピッカーを送る"},
    {u8"スロット", u8"クリックでピッカーを開く"},
    {u8"ピッカーのカード", u8"クリックでスロットに入れる"},
    {u8"右クリック", u8"ピッカーを閉じる"},
    {u8"名前欄", u8"クリックで名前を入力"},
    {u8"チェック欄", u8"クリックで切り替え"},
    {u8"ピッカーのキー", nullptr},
    {u8"文字", u8"番号か名前でカードを探す"},
    {u8"Backspace", u8"検索の最後の文字を消す"},
    {u8"← / →, Enter", u8"カードを選んで入れる"},
    {u8"Esc", u8"検索を消す、もう一度で閉じる"},
    {u8"名前欄のキー", nullptr},
    {u8"Enter / Esc", u8"決定 / 取り消し"},
    {u8"← / →, Home / End", u8"カーソルを動かす"},
    {u8"Backspace / Delete", u8"前 / 後ろの文字を消す"},
    {u8"Ctrl+V", u8"貼り付け"},
};

constexpr int kTop = 52;
constexpr int kLineHeight = 22;
constexpr int kActionIndent = 170;
constexpr int kLeftColumnX = 48;
constexpr int kRightColumnX = 548;

const int kModifierKeys[] = {kit::kKeyLeftControl, kit::kKeyRightControl, kit::kKeyLeftShift,
                             kit::kKeyRightShift,  kit::kKeyLeftAlt,      kit::kKeyRightAlt};

bool AnyKeyWentDown(const CInputManager& input) {
    for (int code = 0; code < 256; ++code) {
        if (input.keyCount[code] != 1) continue;
        bool modifier = false;
        for (int key : kModifierKeys) modifier = modifier || key == code;
        if (!modifier) return true;
    }
    return false;
}

template <size_t Count>
void DrawColumn(const HelpLine (&lines)[Count], int x) {
    const CImageManagerEX& images = ImageManager();
    const uint32_t white = kit::MakeColour(255, 255, 255);
    const uint32_t heading = kit::MakeColour(255, 224, 128);
    const uint32_t edge = kit::MakeColour(32, 24, 72);
    for (size_t index = 0; index < Count; ++index) {
        const int y = kTop + kLineHeight * static_cast<int>(index);
        const HelpLine& line = lines[index];
        DrawFormatText(x, y, line.action ? white : heading, edge, images.largeFont, kAlignLeft,
                       "%s", ShiftJis(line.input).c_str());
        if (!line.action) continue;
        DrawFormatText(x + kActionIndent, y, white, edge, images.largeFont, kAlignLeft, "%s",
                       ShiftJis(line.action).c_str());
    }
}

}  // namespace

CKeyHelp::CKeyHelp(CDisplayObject* parent, int32_t ordinal) : CDisplayObject(parent, ordinal) {}

void CKeyHelp::Show() { SetMode(kShown); }

void CKeyHelp::TakeInput() {
    if (!Shown()) return;
    CInputManager& input = Input();
    if (input.inputBlocked) return;
    if (input.leftClicked || input.rightClicked || AnyKeyWentDown(input)) SetMode(kHidden);
    input.inputBlocked = true;
}

void CKeyHelp::SetMode(int32_t mode) {
    state = mode;
    stateFrames = 0;
}

int32_t CKeyHelp::Draw() {
    if (!Shown()) return 0;
    kit::SetBlendMode(kit::kBlendAlpha, 235);
    kit::DrawBox(0, 0, 1024, 512, kit::MakeColour(12, 16, 40), true);
    kit::SetBlendMode(kit::kBlendNone, 0);
    const CImageManagerEX& images = ImageManager();
    const uint32_t white = kit::MakeColour(255, 255, 255);
    const uint32_t edge = kit::MakeColour(32, 24, 72);
    DrawFormatText(512, 16, white, edge, images.largeFont, kAlignCentre, "%s",
                   ShiftJis("キーとマウスの操作").c_str());
    DrawColumn(kKeyLines, kLeftColumnX);
    DrawColumn(kMouseLines, kRightColumnX);
    DrawFormatText(512, 486, white, edge, images.smallFont, kAlignCentre, "%s",
                   ShiftJis("どれかのキーを押すかクリックすると閉じます").c_str());
    return 0;
}

}  // namespace sqmain
