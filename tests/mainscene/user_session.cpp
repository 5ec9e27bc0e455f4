/*
 * Drives the tool under test as a user would: each action puts mouse, key or text input into the
 * kit, then runs one or two frames so the scene acts on it before the test reads its state. Start
 * and Quit bracket the program's life; keys left down by a Ctrl+Q quit are remembered and released
 * after the next start. scene() reaches the running main scene through the scene holder, so it
 * needs a started tool.
 */
#include "user_session.h"

#include "display/scene_holder.h"
#include "shell/kit/kit_input.h"
#include "supply/panels/card_list.h"

namespace {

using layout::kCardListKey;
// After each click the mouse is parked here, so the following frame runs with nothing under the
// pointer.
constexpr Point kAway = layout::kNowhere;

}  // namespace

UserSession::UserSession(const std::vector<CSupplyData>& supplies) { app_.WriteSupplies(supplies); }

UserSession::~UserSession() = default;

void UserSession::Start() {
    const bool started = app_.Start();
    // The kit keeps its key state across a restart, as a keyboard would.
    for (int key : heldKeys_) program().KeyUp(key);
    heldKeys_.clear();
    if (started) program().Step();
}

bool UserSession::Quit(QuitWay way) {
    switch (way) {
        case QuitWay::kCtrlQ:
            program().KeyDown(kit::kKeyLeftControl);
            program().KeyDown(kit::kKeyQ);
            // Kept so Start can release them; Q is released first, then Ctrl.
            heldKeys_ = {kit::kKeyQ, kit::kKeyLeftControl};
            break;
        case QuitWay::kQuitButton:
            program().MoveMouse(kQuit.x, kQuit.y);
            program().PressLeft();
            program().Step();
            program().ReleaseLeft();
            break;
        case QuitWay::kCloseBox:
            kit::testing::PushCloseRequest();
            break;
    }
    // A nonzero result means the frame loop ended; Stop is called whether or not it did.
    const bool ended = program().StepUntilQuit(3) != 0;
    app_.Stop();
    return ended;
}

Sequence_Main& UserSession::scene() {
    // Casts without a check, so the current scene must be the main scene.
    return static_cast<Sequence_Main&>(*SceneHolder().currentScene);
}

void UserSession::SettleSessionFile() {
    scene().tracker.WaitForSessionFile();
    program().Step();
}

void UserSession::Click(Point point) {
    program().ClickAt(point.x, point.y);
    program().MoveMouse(kAway.x, kAway.y);
    program().Step();
}

// All keys go down in one frame and up in the next, so the scene sees the whole combination in a
// single frame.
void UserSession::PressWithCtrl(int scanCode, bool shift) {
    program().KeyDown(kit::kKeyLeftControl);
    if (shift) program().KeyDown(kit::kKeyLeftShift);
    program().KeyDown(scanCode);
    program().Step();
    program().KeyUp(scanCode);
    if (shift) program().KeyUp(kit::kKeyLeftShift);
    program().KeyUp(kit::kKeyLeftControl);
    program().Step();
}

void UserSession::Press(int scanCode) {
    program().KeyDown(scanCode);
    program().Step();
    program().KeyUp(scanCode);
    program().Step();
}

void UserSession::TypeName(const std::string& utf8) {
    program().ClickAt(kNameArea.x, kNameArea.y);
    kit::testing::PushTextInput(utf8);
    program().Step();
}

bool UserSession::PickCard(int slot, int number) {
    // The first click on the slot opens the picker.
    program().ClickAt(StripSlot(slot).x, StripSlot(slot).y);
    auto& cards = static_cast<sqmain::CCardlist&>(*scene().rootObject->children.at(kCardListKey));
    for (size_t position = 0; position < cards.pickerCards.size(); ++position) {
        if (cards.pickerCards[position]->number != number) continue;
        // Scrolled as the wheel would, the card sits right under the slot,
        // inside the strip, where a click picks it.
        cards.scrollX = 45.0 * (slot - static_cast<int>(position));
        program().ClickAt(StripSlot(slot).x, StripSlot(slot).y);  // puts it and closes
        return true;
    }
    return false;
}

std::vector<CSupplyData> LetteredSupplies(int count) {
    std::vector<CSupplyData> supplies(count);
    for (int index = 0; index < count; ++index) {
        supplies[index].name = std::string(1, static_cast<char>('A' + index));
        for (int slot = 0; slot < 10; ++slot) {
            // Supply index 1 ("B") gets cards 28 to 37, so no card number is shared between
            // supplies.
            supplies[index].cards[slot] = static_cast<int16_t>(18 + 10 * index + slot);
        }
    }
    return supplies;
}
