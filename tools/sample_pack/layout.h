#pragma once
// Where the tool draws each interface picture and what surrounds it, in
// pixels of its 1024 x 512 screen. The pictures are sized and painted from
// these so that they line up with the tool's own drawing.
#include "shapes.h"

namespace layout {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 512;

// Supply list: rows of names from y = 32, 28 apart, inside the column; the
// four small buttons below it.
constexpr Box kListColumn{19, 23, 189, 463};
constexpr Point kListBackdrop{106, 257};
constexpr Point kListHeader{94, 30};
constexpr float kListButtonX[4] = {45, 78, 114, 144};
constexpr float kListButtonY = 474;
constexpr float kListRowX = 104;

// Edit panel: the supply's name, the generator's three switches, the reflect
// and generate buttons.
constexpr Point kEditPanel{447, 145};
constexpr Point kTitle{395, 58};
constexpr Box kNameArea{210, 94, 431, 139};
constexpr float kNameTextTop = 119;
constexpr float kSwitchX = 545;
constexpr float kSwitchY[3] = {100, 120, 140};
constexpr Point kReflectButton{282, 171};
constexpr Point kGenerateButton{574, 185};

// Card strip: ten slots with their locks above them; the picker shares the
// strip's area and slides its order label in over the lock row.
constexpr Box kStrip{223, 244, 673, 496};
constexpr float kStripY = 370;
constexpr float kSlotX0 = 246;
constexpr float kSlotPitch = 45;
constexpr float kLockY = 229;
constexpr Point kLockRail{440, 231};
constexpr Point kStripFrame{450, 370};
constexpr Point kPickerFrame{448, 370};
constexpr Point kSortLabel{303, 218};
constexpr Point kScrollArrowLeft{208, 370};
constexpr Point kScrollArrowRight{690, 370};

// Card preview at the right, and the save and quit buttons under it.
constexpr Point kPreview{846, 230};
constexpr Point kPreviewSlot{849, 234};
constexpr int kCardWidth = 300;
constexpr int kCardHeight = 420;
constexpr Point kSaveButton{776, 484};
constexpr Point kQuitButton{926, 484};
constexpr Point kCornerOrnament{924, 487};

inline float SlotX(int slot) { return kSlotX0 + kSlotPitch * slot; }

}  // namespace layout
