#pragma once
// Every picture and both fonts of the tool, loaded at start-up and looked up
// by table and index. The card pictures, the strip pictures and the unused
// interface icons are decoded after the first frame, or when first drawn.
#include <cstdint>
#include <vector>

// Kit image handles: 0 not loaded, -1 a load that failed.
struct ImageTable {
    explicit ImageTable(uint32_t count) : count(count), handles(count, 0) {}
    uint32_t count;
    std::vector<int> handles;
    // The handle of entry index, 0 for an index outside the table.
    int operator[](int index) const {
        return index >= 0 && static_cast<uint32_t>(index) < count ? handles[index] : 0;
    }
};

class CImageManager {
public:
    virtual ~CImageManager();
    virtual void LoadImages(int32_t /*mode*/) {}
    virtual void Hook(int32_t /*number*/) {}
};

class CImageManagerEX : public CImageManager {
public:
    ~CImageManagerEX() override;
    // Loads everything for mode 0; other modes load nothing.
    void LoadImages(int32_t mode) override;

    // Loads the entries first <= i < end of table that are still 0, from the
    // printf pattern formatted with i.
    static void LoadRange(const char* pattern, int first, int end, ImageTable& table);
    static void LoadTable(const char* pattern, ImageTable& table);
    // The same for pictures that the first frame can do without: a missing
    // file is -1 at once, the picture is decoded after the first frame on a
    // spare core, or when it is first drawn.
    static void LoadRangeLater(const char* pattern, int first, int end, ImageTable& table);
    static void LoadTableLater(const char* pattern, ImageTable& table);
    // Adds the TrueType file as a font face; 1 on success, 0 after an error message.
    static int LoadFontFile(const char* path);

    ImageTable baseImages{30};
    ImageTable cardImages{78};
    ImageTable holsterImages{78};
    ImageTable uiImages{20};
    int largeFont = -1;
    int smallFont = -1;
};

CImageManagerEX& ImageManager();

// The tool's TrueType font, a resource path.
extern const char kToolFontPath[];

enum TextAlign : int32_t { kAlignLeft = 0, kAlignRight = 1, kAlignCentre = 2 };

// Draws one line of printf-formatted text (at most 255 bytes) with a font,
// a text colour and an edge colour (0xRRGGBB). Outside text must be passed
// as the argument of "%s", never as the format.
void DrawFormatText(int x, int y, uint32_t colour, uint32_t edgeColour, int font, int32_t align,
                    const char* format, ...) __attribute__((format(printf, 7, 8)));

// A font of the tool's face at the pixel size, with a 1-pixel edge; -1 on
// failure. The caller deletes it with kit::DeleteFont.
int CreateToolFont(int size);
