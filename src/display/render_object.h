#pragma once
// A display object that draws one image at a position, in one of five ways.
#include "display/display_object.h"

class CRenderObject : public CDisplayObject {
public:
    enum DrawKind : int32_t {
        kCentred = 0,      // (x, y) is the centre; scaleX, angle, mirror
        kQuad = 1,         // centre (x, y), independent scaleX and scaleY, angle
        kStretched = 2,    // from corner (x2, y2) to corner (x, y)
        kAboutPivot = 3,   // pivot (x2, y2) of the image lands on (x, y)
        kCentredFine = 4,  // as kCentred, at fractional coordinates
    };

    CRenderObject(CDisplayObject* parent, int32_t ordinal);
    int32_t Draw() override;

    float x = 0.0f, y = 0.0f;
    float x2 = 0.0f, y2 = 0.0f;
    float angle = 0.0f;  // radians, clockwise on screen
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    int image = 0;
    int32_t blendParam = 255;
    int32_t blendMode = 0;    // 0: leaves the blend state alone
    int32_t brightness = -1;  // tint 0xRRGGBB; -1: none
    int32_t drawKind = kCentred;
    unsigned char mirror = 0;
    unsigned char transparent = 1;

private:
    void DrawQuad() const;
};
