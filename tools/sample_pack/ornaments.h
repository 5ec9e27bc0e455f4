#pragma once
// Motifs shared by several pictures: textured fills, panels with brass trim,
// and briar sprigs.
#include <vector>

#include "shapes.h"
#include "text.h"

// Smooth value noise in 0..1, repeatable for a seed.
float Noise(float x, float y, unsigned seed);
// Paint with a faint grain laid over it; strength is the largest change in
// brightness.
Paint Grain(Paint base, float strength, float scale, unsigned seed);

// A raised panel: a gradient body, a light top edge and a hairline border.
void DrawPanel(Canvas& canvas, Box box, float radius, Colour top, Colour bottom, Colour border);
// A sunken field, as for text input.
void DrawWell(Canvas& canvas, Box box, float radius);
// A thin brass line that fades out at both ends.
void DrawFadingRule(Canvas& canvas, float left, float right, float y, Colour colour);

// A thorny stem along path with leaves and berries; seed varies the details.
void DrawBriar(Canvas& canvas, const std::vector<Point>& path, float width, unsigned seed,
               float opacity = 1.0f);
void DrawLeaf(Canvas& canvas, Point base, float angle, float length, Colour colour);

// The text style of labels on the night-blue panels.
TextStyle LabelStyle(int size, Colour fill);
