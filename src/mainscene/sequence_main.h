#pragma once
// The tool's one screen and the owner of its working data: the saved
// supplies, the selected one and the supply being edited. Buttons and panels
// raise command events; the scene carries them out in its Update.
#include <cstdint>
#include <vector>

#include "data/supply_database.h"
#include "display/scene.h"
#include "mainscene/scene_notice.h"

class CButtonObject;
class CRenderObject;
namespace sqmain {
class CGenerator;
}

class Sequence_Main : public CScene {
public:
    int32_t Setup() override;
    int32_t PreUpdate() override { return 0; }
    int32_t Update() override;
    int32_t Draw() override;

    // Takes the queued command events and carries them out.
    void MoveButtonEvents();
    // Makes text the edited supply's name; marks the supply edited when it changed.
    void SetSupplyName(const std::string& text);
    // Puts card into slot (0..9) of the edited supply; a slot that held the
    // card already receives the slot's old card, so cards stay distinct.
    void PutCard(int32_t slot, int32_t card);

    // Index into supplyList of the selected supply; 0 while the list is empty.
    int32_t selectedIndex = 0;
    CSupplyData editSupply;
    std::vector<CSupplyData> supplyList;
    int32_t savedMessageTimer = 0;
    CSceneNotice notice;  // what the last keyboard command did
    bool edited = false;  // editSupply holds changes not yet reflected into the list
    sqmain::CGenerator* generator = nullptr;
    CButtonObject* saveButton = nullptr;
    CButtonObject* quitButton = nullptr;
    CButtonObject* reflectButton = nullptr;
    CButtonObject* generateButton = nullptr;

private:
    void BuildDisplayTree();
    CButtonObject* AddSceneButton(int32_t key, int normal, int hover, int pressed, int32_t eventId,
                                  int32_t hoverStyle, bool sink, float x, float y, float halfWidth,
                                  float halfHeight);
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
};
