#pragma once
// The tool's one screen and the owner of its working data: the saved
// supplies, the selected one and the supply being edited. Buttons and panels
// raise command events; the scene carries them out in its Update. Changes of
// the work are noted after the name entry has run and again after the panels:
// for undo, for the session file that keeps unsaved work between runs, and
// for the title.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/session_file.h"
#include "data/supply_database.h"
#include "display/scene.h"
#include "mainscene/work_tracker.h"

class CButtonObject;
class CRenderObject;
class CTextButton;
namespace sqmain {
class CCardlist;
class CGenerator;
class CKeyHelp;
class CMainBase;
class CSupplylist;
}

class Sequence_Main : public CScene {
public:
    // Loads the data, builds the screen and brings back the work of the
    // session file, if there is one.
    int32_t Setup() override;
    // A notice (Shift-JIS) for the first frame, unless the restored work or a
    // damaged list has one to show; set before Setup.
    void SetStartNotice(std::string text) { startNotice = std::move(text); }
    // Lets the key list over the screen, then the name entry take their
    // input first, then notes changes.
    int32_t PreUpdate() override;
    int32_t Update() override;
    // Notes the frame's changes, then draws.
    int32_t Draw() override;
    // Takes a name being typed and keeps unsaved work in the session file.
    void Release() override;

    // Takes the queued command events and carries them out.
    void MoveButtonEvents();
    // Makes text the edited supply's name; marks the supply edited when it changed.
    void SetSupplyName(const std::string& text);
    // Puts card into slot (0..9) of the edited supply; a slot that held the
    // card already receives the slot's old card, so cards stay distinct.
    void PutCard(int32_t slot, int32_t card);

    // The list, selection, edit buffer and generator switches as one value.
    SessionRecord CurrentSession() const;
    void SetWork(const WorkState& work);

    // Index into supplyList of the selected supply; 0 while the list is empty.
    int32_t selectedIndex = 0;
    CSupplyData editSupply;
    std::vector<CSupplyData> supplyList;
    int32_t savedMessageTimer = 0;
    bool edited = false;  // editSupply holds changes not yet reflected into the list
    // A notice in the top bar (Shift-JIS) and the frames it has left.
    std::string noticeText;
    int32_t noticeTimer = 0;
    std::string startNotice;  // see SetStartNotice

    // Shows what a command did in the top bar; a refusal also goes to stderr.
    void ShowNotice(const std::string& text, int32_t frames = kShortNoticeFrames);
    void ShowRefusal(const std::string& text, int32_t frames = kLongNoticeFrames);
    static constexpr int32_t kShortNoticeFrames = 150;
    static constexpr int32_t kLongNoticeFrames = 300;
    // A warning at start stays long enough to be read twice.
    static constexpr int32_t kWarningFrames = 900;
    // Where the list of the database file ended; a save keeps a copy of the
    // file first while the list ended early.
    SupplyListEnd supplyListEnd;
    WorkTracker tracker;
    sqmain::CGenerator* generator = nullptr;
    sqmain::CMainBase* mainBase = nullptr;
    sqmain::CSupplylist* supplyListPanel = nullptr;
    sqmain::CCardlist* cardList = nullptr;
    sqmain::CKeyHelp* keyHelp = nullptr;
    CButtonObject* saveButton = nullptr;
    CButtonObject* quitButton = nullptr;
    CButtonObject* reflectButton = nullptr;
    CButtonObject* generateButton = nullptr;
    CTextButton* undoButton = nullptr;
    CTextButton* redoButton = nullptr;

private:
    void BuildDisplayTree();
    CButtonObject* AddSceneButton(int32_t key, int normal, int hover, int pressed, int32_t eventId,
                                  int32_t hoverStyle, bool sink, float x, float y, float halfWidth,
                                  float halfHeight);
    CTextButton* AddTextButton(int32_t key, const char* label, int32_t eventId, float y);
    // Each returns false when the command cannot apply, which ends the
    // command processing of this frame.
    bool AddSupply();
    bool DeleteSupply();
    bool MoveSupplyUp();
    bool MoveSupplyDown();
    void ReflectSupply();
    void SaveSupplies();
    void GenerateIntoEditSupply();
    void DrawNotices();
    // What the switch under the mouse does, while nothing covers the
    // switches (Shift-JIS); empty elsewhere.
    std::string SwitchHint() const;

    // Undo, redo and the session (sequence_main_history.cpp).
    void RestoreSession();
    void NoteChanges();
    // Compares in place, so that a frame where nothing changed copies nothing.
    bool WorkDiffersFrom(const SessionRecord& seen) const;
    void Undo();
    void Redo();
    // Puts the work of an undo or redo step in place, or says there is none.
    void ApplyHistoryStep(const std::optional<WorkState>& work, const std::string& done,
                          const std::string& nothing);
    std::vector<unsigned char> SwitchValues() const;

    // The name field took keys at the start of this frame.
    bool nameFieldBusy_ = false;
    void SetSwitchValues(const std::vector<unsigned char>& values);
};
