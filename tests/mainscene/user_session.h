#pragma once
// The tool on one copy of the sample pack, worked as a user works it: clicks,
// keys with Ctrl, typed names, quitting in each of its ways and starting
// again on the same folder.
#include <memory>
#include <string>
#include <vector>

#include "data/supply_database.h"
#include "mainscene/sequence_main.h"
#include "program_under_test.h"
#include "screen_layout.h"

// Short names for the places of the main screen that these tests click.
using layout::Point;
constexpr Point kGenerate = layout::kGenerateButton, kQuit = layout::kQuitButton,
                kSave = layout::kSaveButton, kReflect = layout::kReflectButton;
constexpr Point kNew = layout::kNewButton, kDelete = layout::kDeleteButton,
                kUp = layout::kUpButton, kDown = layout::kDownButton;
using layout::kNameArea;
using layout::kRedoButton;
using layout::kUndoButton;
constexpr Point kRulesSwitch = layout::kRulesMark;
constexpr Point Row(int index) { return layout::ListRow(index); }
constexpr Point SlotLock(int slot) { return layout::LockMark(slot); }
constexpr Point StripSlot(int slot) { return {layout::SlotCentreX(slot), layout::kStripY}; }

enum class QuitWay { kCtrlQ, kQuitButton, kCloseBox };

class UserSession {
public:
    // The database holds the supplies; the tool is not started yet.
    explicit UserSession(const std::vector<CSupplyData>& supplies);
    ~UserSession();

    // Starts the tool on the folder and runs its first frame.
    void Start();
    // Ends the frame loop the given way, then shuts the tool down as the
    // entry point does; false when the loop did not end.
    bool Quit(QuitWay way = QuitWay::kCtrlQ);

    Sequence_Main& scene();
    WorkState Work() { return scene().CurrentSession().work; }
    ProgramUnderTest& program() { return app_.program(); }
    const SamplePackFolder& folder() const { return app_.folder(); }

    // A click, then a frame with the mouse away, in which the scene carries
    // out a command the click raised.
    void Click(Point point);
    // One key with Ctrl held (and Shift, when asked), down for one frame.
    void PressWithCtrl(int scanCode, bool shift = false);
    void Press(int scanCode);
    // Waits until the session file holds the work, then runs a frame, in
    // which the scene learns of a failed write.
    void SettleSessionFile();
    // Opens the name entry and types the text, without taking it.
    void TypeName(const std::string& utf8);
    // Opens the picker on slot and clicks the card with the number there;
    // false when the card is not in the picker's visible part.
    bool PickCard(int slot, int number);

private:
    SamplePackProgram app_{SamplePackProgram::kStartLater};
    std::vector<int> heldKeys_;  // down when the tool quit
};

// Supplies named "A", "B", ... of ten cards each from 18 on, apart by ten.
std::vector<CSupplyData> LetteredSupplies(int count);
