#pragma once
// Fonts and text. Every text is Shift-JIS (CP932); the kit converts it.
#include <cstdint>
#include <string>
#include <vector>

namespace kit {

// Makes the TrueType data a font face that CreateFont finds by its family
// name; the face keeps the data. 0 on success, -1 when the data is not a
// font, kFontDrawsNothing when it opens but cannot draw its own characters
// (a file cut short).
constexpr int kFontDrawsNothing = -2;
int AddPrivateFont(std::vector<unsigned char> data);
// The same with a copy of size bytes at data.
int AddPrivateFont(const void* data, size_t size);
// A font of the face (Shift-JIS name) at the pixel size, with an edge of
// edgeSize pixels. A face that no font is known by falls back to the last
// private font added, then to the kit's own font. -1 on failure.
int CreateFont(const std::string& face, int size, int thickness, int edgeSize);
int DeleteFont(int font);
// Extra pixels added to every character advance (negative narrows).
int SetFontSpacing(int font, int spacing);
int MeasureText(const std::string& text, int font);
// The height of a line of the font in pixels; 0 for no such font.
int GetFontLineHeight(int font);
int DrawTextWithFont(int x, int y, const std::string& text, uint32_t colour, int font,
                     uint32_t edgeColour);

// TrueType files tried in order for the kit's own font, which is used for
// its formatted text and for faces that no font is known by.
void SetSystemFontFiles(const std::vector<std::string>& paths);
// The first of those files that opens as a font; empty when none does.
std::string FindSystemFontFile();
// The size of the kit's own font.
void SetDefaultFontSize(int size);
int DrawFormattedText(int x, int y, uint32_t colour, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// The kit keeps no debug text overlay; these exist for the frame's order.
void SetDebugTextFontSize(int size);
void ClearDebugText();

}  // namespace kit
