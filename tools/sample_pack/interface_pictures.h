#pragma once
// The interface pictures Holster/Base/hm00.png to hm29.png.
#include "canvas.h"
#include "text.h"

constexpr int kInterfacePictureCount = 30;

Canvas InterfacePicture(int index, FontBook& fonts);

// The pictures by what they show, each sized for where the tool draws it.
Canvas Background(FontBook& fonts);
Canvas CornerOrnament();
Canvas ListHeader(FontBook& fonts);
Canvas EditPanelFrame();
Canvas LockRail(FontBook& fonts);
Canvas StripFrame();
Canvas PickerFrame();
Canvas SortLabel(FontBook& fonts, const char* order);
Canvas SpareDot(Colour colour);
Canvas ListBackdrop();
Canvas RowSeparator();
Canvas ListButton(int index);
Canvas TitlePlate(FontBook& fonts);
Canvas ButtonGlow();
Canvas CommandButton(FontBook& fonts, const char* label, Colour colour, bool arrow);
enum class ButtonState { Normal, Hover, Pressed };
Canvas GenerateButton(FontBook& fonts, ButtonState state);
Canvas PreviewSlot(FontBook& fonts);
Canvas ScrollArrow(bool pointsLeft);
Canvas CheckMark();
