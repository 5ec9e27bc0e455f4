/*
 * Maps an interface picture index to the function that paints it. Each index from 0 to 29 has a
 * case, and several share one painter with different arguments: the three sort labels, the three
 * command buttons and the generate button's three states. Any other index throws std::out_of_range
 * naming the index.
 */
#include "interface_pictures.h"

#include <stdexcept>
#include <string>

#include "theme.h"

Canvas InterfacePicture(int index, FontBook& fonts) {
    switch (index) {
        case 0:
            return Background(fonts);
        case 1:
            return CornerOrnament();
        case 2:
            return ListHeader(fonts);
        case 3:
            return EditPanelFrame();
        case 4:
            return LockRail(fonts);
        case 5:
            return StripFrame();
        case 6:
            return PickerFrame();
        case 7:
            return SortLabel(fonts, "番号順");
        case 8:
            return SortLabel(fonts, "種類順");
        case 9:
            return SortLabel(fonts, "コスト順");
        case 10:
            return SpareDot(theme::kBrass);
        case 11:
            return SpareDot(theme::kLeaf);
        case 12:
            return ListBackdrop();
        case 13:
            return RowSeparator();
        case 14:
        case 15:
        case 16:
        case 17:
            // Indices 14 to 17 become ListButton arguments 0 to 3.
            return ListButton(index - 14);
        case 18:
            return TitlePlate(fonts);
        case 19:
            return ButtonGlow();
        case 20:
            return CommandButton(fonts, "終了", Rgb(0x8A4058), false);
        case 21:
            return CommandButton(fonts, "セーブ", Rgb(0x2E8672), false);
        case 22:
            // Only this command button passes true for its arrow.
            return CommandButton(fonts, "リストに反映", Rgb(0x3F63B3), true);
        case 23:
            return GenerateButton(fonts, ButtonState::Normal);
        case 24:
            return GenerateButton(fonts, ButtonState::Hover);
        case 25:
            return GenerateButton(fonts, ButtonState::Pressed);
        case 26:
            return PreviewSlot(fonts);
        case 27:
            return ScrollArrow(true);
        case 28:
            return ScrollArrow(false);
        case 29:
            return CheckMark();
    }
    throw std::out_of_range("no interface picture " + std::to_string(index));
}
