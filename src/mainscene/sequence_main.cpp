/*
 * Builds the screen's display tree in Setup and runs each frame in a fixed order. PreUpdate gives
 * input first to the key list and the name entry, then notes changes. Update hit-tests the
 * buttons, runs the key commands and carries out the queued events. Draw notes the frame's changes
 * again, draws the tree, then draws the top-bar messages. The command methods work on supplyList,
 * selectedIndex and editSupply, and set or clear edited as the buffer and its list entry come
 * apart or match. Panels get a back pointer to the scene when they are added.
 */
#include "mainscene/sequence_main.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "data/card_catalogue.h"
#include "display/button_object.h"
#include "display/image_manager.h"
#include "display/render_object.h"
#include "display/scene_holder.h"
#include "display/text_button.h"
#include "mainscene/key_commands.h"
#include "mainscene/key_help.h"
#include "mainscene/main_base.h"
#include "mainscene/window_size_commands.h"
#include "shell/error_message.h"
#include "shell/event_manager.h"
#include "shell/input_manager.h"
#include "shell/kit/kit_draw.h"
#include "shell/shift_jis_text.h"
#include "supply/generator.h"
#include "supply/panels/card_list.h"
#include "supply/panels/generator_panel.h"
#include "supply/panels/supply_list.h"

namespace {

// Display keys of the scene's tree; higher keys are drawn on top.
enum SceneKey : int32_t {
    kBackgroundKey = 0,
    kMainPanelKey = 10,
    kGenerateButtonKey = 1000,
    kQuitButtonKey = 1010,
    kSaveButtonKey = 1011,
    kReflectButtonKey = 1012,
    kUndoButtonKey = 1013,
    kRedoButtonKey = 1014,
    kSupplyListKey = 1100,
    kCardListKey = 1200,
    kGeneratorKey = 1300,
    // Above the generator panel, whose slot locks lie under the open picker.
    kPickerLayerKey = 1400,
    kKeyHelpKey = 2000,
};

// The saved message counts down by 2 per frame, so it lasts 60 frames.
constexpr int32_t kSavedNoticeFrames = 120;
// The undo and redo buttons sit one above the other between the reflect
// button and the generate button.
constexpr float kHistoryButtonX = 415.0f;
constexpr float kUndoButtonY = 159.0f;
constexpr float kRedoButtonY = 184.0f;

// Adds a panel under the root with the next free ordinal and gives it its scene.
template <typename Panel>
Panel* AddPanel(Sequence_Main* scene, int32_t key) {
    CDisplayObject* root = scene->rootObject.get();
    auto* panel = AddChild(root, key, new Panel(root, static_cast<int32_t>(root->children.size())));
    panel->scene = scene;
    return panel;
}

}  // namespace


int32_t Sequence_Main::Setup() {
    LoadCardCatalogue();
    supplyListEnd = LoadSupplyDataBase(supplyList);
    BuildDisplayTree();
    // The edit buffer starts as a copy of the selected supply.
    if (!supplyList.empty()) editSupply = supplyList[selectedIndex];
    // Shown first, so that a message from the restored session, or the damaged-list warning after
    // it, takes its place.
    if (!startNotice.empty()) ShowNotice(startNotice, kLongNoticeFrames);
    RestoreSession();
    if (supplyListEnd.Early()) {
        ShowRefusal(
            SupplyListEndWarning(supplyListEnd) + ShiftJis("（元のファイルは.bakに残します）"),
            kWarningFrames);
    }
    return 0;
}

CButtonObject* Sequence_Main::AddSceneButton(int32_t key, int normal, int hover, int pressed,
                                             int32_t eventId, int32_t hoverStyle, bool sink, float x,
                                             float y, float halfWidth, float halfHeight) {
    CDisplayObject* root = rootObject.get();
    auto* button = AddChild(root, key, new CButtonObject(root, static_cast<int32_t>(root->children.size())));
    const ImageTable& images = ImageManager().baseImages;
    button->normalImage = images[normal];
    button->hoverImage = images[hover];
    // A negative pressed index means the button has no pressed image, stored as 0.
    button->pressedImage = pressed < 0 ? 0 : images[pressed];
    button->eventId = eventId;
    button->eventValue = 1;
    button->hoverStyle = hoverStyle;
    button->sinkOnPress = sink ? 1 : 0;
    button->x = x;
    button->y = y;
    button->halfWidth = halfWidth;
    button->halfHeight = halfHeight;
    return button;
}

CTextButton* Sequence_Main::AddTextButton(int32_t key, const char* label, int32_t eventId,
                                           float y) {
    CDisplayObject* root = rootObject.get();
    const auto ordinal = static_cast<int32_t>(root->children.size());
    auto* button = AddChild(root, key, new CTextButton(root, ordinal));
    button->label = label;
    button->font = ImageManager().smallFont;
    button->eventId = eventId;
    button->eventValue = 1;
    button->sinkOnPress = 1;
    button->x = kHistoryButtonX;
    button->y = y;
    button->halfWidth = 48.0f;
    button->halfHeight = 11.0f;
    return button;
}

void Sequence_Main::BuildDisplayTree() {
    CDisplayObject* root = rootObject.get();
    auto* background = AddChild(root, kBackgroundKey, new CRenderObject(root, 0));
    background->image = ImageManager().baseImages[0];
    background->x = 512.0f;
    background->y = 256.0f;
    mainBase = AddPanel<sqmain::CMainBase>(this, kMainPanelKey);
    supplyListPanel = AddPanel<sqmain::CSupplylist>(this, kSupplyListKey);
    cardList = AddPanel<sqmain::CCardlist>(this, kCardListKey);
    generator = AddPanel<sqmain::CGenerator>(this, kGeneratorKey);
    keyHelp = AddChild(root, kKeyHelpKey,
                       new sqmain::CKeyHelp(root, static_cast<int32_t>(root->children.size())));
    generateButton = AddSceneButton(kGenerateButtonKey, 23, 24, 25, kEventGenerate,
                                    CButtonObject::kHoverBlend, false, 574, 185, 100, 25);
    quitButton = AddSceneButton(kQuitButtonKey, 20, 19, -1, kEventQuitButton,
                                CButtonObject::kHoverUnderlay, true, 926, 484, 78, 24);
    saveButton = AddSceneButton(kSaveButtonKey, 21, 19, -1, kEventSave,
                                CButtonObject::kHoverUnderlay, true, 776, 484, 78, 24);
    reflectButton = AddSceneButton(kReflectButtonKey, 22, 19, -1, kEventReflect,
                                   CButtonObject::kHoverUnderlay, true, 282, 171, 78, 24);
    undoButton = AddTextButton(kUndoButtonKey, ShiftJis("元に戻す").c_str(), kEventUndo, kUndoButtonY);
    redoButton = AddTextButton(kRedoButtonKey, ShiftJis("やり直す").c_str(), kEventRedo, kRedoButtonY);
    // The picker layer is given the card list, and its key puts it above the generator panel.
    AddChild(root, kPickerLayerKey,
             new sqmain::CPickerLayer(root, static_cast<int32_t>(root->children.size()), cardList));
}

int32_t Sequence_Main::PreUpdate() {
    keyHelp->TakeInput();
    // Read before HandleInput, so that in a frame where Enter or Escape ends the entry, the field
    // still counts as busy and the key does not also reach the key commands.
    nameFieldBusy_ = mainBase->TakesText();
    mainBase->HandleInput();
    // Notes a name taken this frame before the panels and commands change the work, so that it
    // lands on the supply it was typed for.
    NoteChanges();
    return 0;
}

int32_t Sequence_Main::Update() {
    generateButton->HitCheck();
    quitButton->HitCheck();
    saveButton->HitCheck();
    reflectButton->HitCheck();
    undoButton->HitCheck();
    redoButton->HitCheck();
    // TakesText also covers an entry opened by a click during this frame's PreUpdate.
    HandleKeyCommands(*this, nameFieldBusy_ || mainBase->TakesText());
    MoveButtonEvents();
    KeepWindowSizeChosenByUser(*this);
    return 0;
}

void Sequence_Main::MoveButtonEvents() {
    // A false result, such as an attempt to delete the last supply, skips every later event of
    // this frame.
    if (CheckEvent(kEventNewSupply) && !AddSupply()) return;
    if (CheckEvent(kEventDeleteSupply) && !DeleteSupply()) return;
    if (CheckEvent(kEventMoveUp) && !MoveSupplyUp()) return;
    if (CheckEvent(kEventMoveDown) && !MoveSupplyDown()) return;
    if (CheckEvent(kEventReflect)) ReflectSupply();
    if (CheckEvent(kEventSave)) SaveSupplies();
    if (CheckEvent(kEventQuitButton)) {
        RaiseEvent("Sequence_Main::MoveButtonEvents", 147, kEventQuit, -1);
    }
    if (CheckEvent(kEventGenerate)) GenerateIntoEditSupply();
    if (CheckEvent(kEventUndo)) Undo();
    if (CheckEvent(kEventRedo)) Redo();
}

bool Sequence_Main::AddSupply() {
    editSupply.name = ShiftJis("新しいサプライ");
    supplyList.push_back(editSupply);
    // The new entry is a copy of the edit buffer under the new name, selected at the end of the
    // list.
    selectedIndex = static_cast<int32_t>(supplyList.size()) - 1;
    return true;
}

bool Sequence_Main::DeleteSupply() {
    const int32_t count = static_cast<int32_t>(supplyList.size());
    if (count <= 1) return false;
    supplyList.erase(supplyList.begin() + selectedIndex);
    // Keeps the index in range after the last entry is erased: with 3 supplies and index 2, the
    // index becomes 1.
    if (selectedIndex >= count - 1) selectedIndex = count - 2;
    editSupply = supplyList[selectedIndex];
    // The buffer now matches the newly selected entry.
    edited = false;
    return true;
}

bool Sequence_Main::MoveSupplyUp() {
    if (selectedIndex == 0 || supplyList.empty()) return false;
    std::swap(supplyList[selectedIndex], supplyList[selectedIndex - 1]);
    selectedIndex -= 1;
    return true;
}

bool Sequence_Main::MoveSupplyDown() {
    const int32_t count = static_cast<int32_t>(supplyList.size());
    // With index 0 of an empty list, count - 1 is -1, so the move is refused.
    if (selectedIndex >= count - 1) return false;
    std::swap(supplyList[selectedIndex], supplyList[selectedIndex + 1]);
    selectedIndex += 1;
    return true;
}

// With an empty list there is no entry to carry the edit into; the edit
// stays marked as not reflected.
void Sequence_Main::ReflectSupply() {
    if (supplyList.empty()) return;
    supplyList[selectedIndex] = editSupply;
    edited = false;
}

// A list that ended early drops the supplies after its end: the file as it
// was is kept first, and without that copy nothing is saved.
void Sequence_Main::SaveSupplies() {
    if (supplyListEnd.Early() && !BackUpSupplyDataBase()) {
        ShowRefusal(ShiftJis("元のファイルを.bakに残せないので、セーブしませんでした"));
        return;
    }
    if (!SaveSupplyDataBase(supplyList)) return;
    // Starts the saved message and ends any top-bar notice that is still counting down.
    savedMessageTimer = kSavedNoticeFrames;
    noticeTimer = 0;
    if (supplyListEnd.Early()) {
        const std::string backup =
            std::filesystem::u8path(SupplyDataBaseBackupPath()).filename().u8string();
        ShowNotice(FormatString(ShiftJisFormat("セーブしました。元のファイルは %s にあります"),
                                backup.c_str()),
                   kLongNoticeFrames);
    }
    // The written file holds the list as saved, so the record of an early end is reset before the
    // tracker marks the session saved.
    supplyListEnd = SupplyListEnd();
    tracker.MarkSaved(CurrentSession());
}

void Sequence_Main::GenerateIntoEditSupply() {
    // edited is set only when GenerateSupply reports success.
    if (GenerateSupply(editSupply, generator->Switches())) edited = true;
}

void Sequence_Main::SetSupplyName(const std::string& text) {
    if (text != editSupply.name) edited = true;
    editSupply.name = text;
}

void Sequence_Main::PutCard(int32_t slot, int32_t card) {
    // Slots outside 0..9, and a card already in the slot, change nothing.
    if (slot < 0 || slot > 9) return;
    int16_t* cards = editSupply.cards;
    const auto newCard = static_cast<int16_t>(card);
    if (cards[slot] == newCard) return;
    edited = true;
    // Example: slot 0 holds 5 and slot 3 holds 7. Putting 7 in slot 0 gives slot 3 the 5, so no
    // card appears twice.
    for (int other = 9; other >= 0; --other) {
        if (cards[other] == newCard) {
            cards[other] = cards[slot];
            break;
        }
    }
    cards[slot] = newCard;
}

int32_t Sequence_Main::Draw() {
    // Catches what Update and the panels changed this frame.
    NoteChanges();
    DrawTree(rootObject.get());
    DrawNotices();
    return 0;
}

std::string Sequence_Main::SwitchHint() const {
    // The key list and the open card picker cover the switches, so no hint is shown then.
    if (keyHelp->Shown() || cardList->state == sqmain::CCardlist::kPickerOpen) return "";
    const CInputManager& input = Input();
    return generator->HintAt(input.mouseX, input.mouseY);
}

void Sequence_Main::DrawNotices() {
    const CImageManagerEX& images = ImageManager();
    const uint32_t white = kit::MakeColour(255, 255, 255);
    // Only one message is shown at a time, in this priority: the saved message, a top-bar notice,
    // a switch hint, then the reminder to reflect an edit.
    if (savedMessageTimer > 0) {
        kit::SetBlendMode(kit::kBlendAlpha, static_cast<int>(savedMessageTimer * 4.25));
        DrawFormatText(924, 4, white, kit::MakeColour(32, 98, 68), images.smallFont, kAlignLeft,
                       "%s", ShiftJis("セーブしました...").c_str());
        kit::SetBlendMode(kit::kBlendNone, 0);
        savedMessageTimer -= 2;
    } else if (noticeTimer > 0) {
        // Opaque until 60 frames remain, since 60 * 4.25 = 255; after that it fades one step per
        // frame.
        kit::SetBlendMode(kit::kBlendAlpha, std::min(255, static_cast<int>(noticeTimer * 4.25)));
        DrawFormatText(1016, 4, white, kit::MakeColour(32, 98, 68), images.smallFont, kAlignRight,
                       "%s", noticeText.c_str());
        kit::SetBlendMode(kit::kBlendNone, 0);
        noticeTimer -= 1;
    } else if (const std::string hint = SwitchHint(); !hint.empty()) {
        DrawFormatText(684, 4, white, kit::MakeColour(48, 34, 100), images.smallFont, kAlignLeft,
                       "%s", hint.c_str());
    } else if (edited) {
        DrawFormatText(
            684, 4, white, kit::MakeColour(48, 34, 100), images.smallFont, kAlignLeft, "%s",
            ShiftJis("「リストに反映」ボタンで編集結果が左のリストに反映されます。").c_str());
    }
}
