#include "user_session.h"

#include "display/scene_holder.h"
#include "shell/kit/kit_input.h"
#include "supply/panels/card_list.h"

namespace {

constexpr int32_t kCardListKey = 1200;
constexpr Point kAway{1000, 10};

}  // namespace

UserSession::UserSession(const std::vector<CSupplyData>& supplies) {
    folder_.WriteFile(kSupplyDataBasePath, FormatSupplyDataBase(supplies));
}

UserSession::~UserSession() = default;

void UserSession::Start() {
    program_ = std::make_unique<ProgramUnderTest>();
    // The kit keeps its key state across a restart, as a keyboard would.
    for (int key : heldKeys_) program_->KeyUp(key);
    heldKeys_.clear();
    if (program_->started()) program_->Step();
}

bool UserSession::Quit(QuitWay way) {
    switch (way) {
        case QuitWay::kCtrlQ:
            program_->KeyDown(kit::kKeyLeftControl);
            program_->KeyDown(kit::kKeyQ);
            heldKeys_ = {kit::kKeyQ, kit::kKeyLeftControl};
            break;
        case QuitWay::kQuitButton:
            program_->MoveMouse(kQuit.x, kQuit.y);
            program_->PressLeft();
            program_->Step();
            program_->ReleaseLeft();
            break;
        case QuitWay::kCloseBox:
            kit::testing::PushCloseRequest();
            break;
    }
    const bool ended = program_->StepUntilQuit(3) != 0;
    program_.reset();
    return ended;
}

Sequence_Main& UserSession::scene() {
    return static_cast<Sequence_Main&>(*SceneHolder().currentScene);
}

void UserSession::Click(Point point) {
    program_->ClickAt(point.x, point.y);
    program_->MoveMouse(kAway.x, kAway.y);
    program_->Step();
}

void UserSession::PressWithCtrl(int scanCode, bool shift) {
    program_->KeyDown(kit::kKeyLeftControl);
    if (shift) program_->KeyDown(kit::kKeyLeftShift);
    program_->KeyDown(scanCode);
    program_->Step();
    program_->KeyUp(scanCode);
    if (shift) program_->KeyUp(kit::kKeyLeftShift);
    program_->KeyUp(kit::kKeyLeftControl);
    program_->Step();
}

void UserSession::Press(int scanCode) {
    program_->KeyDown(scanCode);
    program_->Step();
    program_->KeyUp(scanCode);
    program_->Step();
}

void UserSession::TypeName(const std::string& utf8) {
    program_->ClickAt(kNameArea.x, kNameArea.y);
    kit::testing::PushTextInput(utf8);
    program_->Step();
}

bool UserSession::PickCard(int slot, int number) {
    program_->ClickAt(StripSlot(slot).x, StripSlot(slot).y);
    auto& cards = static_cast<sqmain::CCardlist&>(*scene().rootObject->children.at(kCardListKey));
    for (size_t position = 0; position < cards.pickerCards.size(); ++position) {
        if (cards.pickerCards[position]->number != number) continue;
        // The picker's cards sit 45 pixels apart from x = 223, moved by the
        // scroll; the band ends at 686, past which the mouse would scroll.
        const int x =
            static_cast<int>(223 + 45 * static_cast<double>(position) + cards.scrollX + 5);
        if (x <= 210 || x >= 686) return false;
        program_->ClickAt(x, StripSlot(slot).y);  // puts the card and closes the picker
        return true;
    }
    return false;
}

std::vector<CSupplyData> LetteredSupplies(int count) {
    std::vector<CSupplyData> supplies(count);
    for (int index = 0; index < count; ++index) {
        supplies[index].name = std::string(1, static_cast<char>('A' + index));
        for (int slot = 0; slot < 10; ++slot) {
            supplies[index].cards[slot] = static_cast<int16_t>(18 + 10 * index + slot);
        }
    }
    return supplies;
}
