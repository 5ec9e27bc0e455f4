/*
 * Loads the tool's pictures and font into handle tables, and draws aligned text. LoadImages loads
 * the base table at once, queues the card, holster and interface tables for later decoding, adds
 * the font file and creates two fonts. The range loaders share EntriesToLoad and EntryPaths, so an
 * entry already holding a handle is not loaded again. ImageManager returns the current instance,
 * whose destructor releases every table.
 */
#include "display/image_manager.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/current_instance.h"
#include "shell/error_message.h"
#include "shell/kit/kit.h"
#include "shell/kit/kit_format.h"
#include "shell/kit/kit_resource.h"
#include "shell/shift_jis_text.h"

const char kToolFontPath[] = "Baggage/Font/yasashisa.ttf";

namespace {

void DeleteTable(ImageTable& table) {
    // Every entry is left at 0, so afterwards the table reads as not loaded.
    for (int& handle : table.handles) {
        if (handle != 0) kit::DeleteImage(handle);
        handle = 0;
    }
}

// The entries first <= i < end of the table that are still 0.
std::vector<int> EntriesToLoad(int first, int end, const ImageTable& table) {
    std::vector<int> entries;
    // A negative first starts at 0, and end is clipped to the table's count. For example, first -3
    // and end 100 on a table of 78 give entries 0 to 77.
    for (int i = std::max(first, 0); i < end && static_cast<uint32_t>(i) < table.count; ++i) {
        if (table.handles[i] == 0) entries.push_back(i);
    }
    return entries;
}

std::vector<std::string> EntryPaths(const char* pattern, const std::vector<int>& entries) {
    std::vector<std::string> paths;
    for (int i : entries) {
        char path[260];
        // The pattern takes the index as its one int argument. For example, "Book/Card/c%03d.png"
        // with 17 gives "Book/Card/c017.png".
        std::snprintf(path, sizeof path, pattern, i);
        paths.emplace_back(path);
    }
    return paths;
}

}  // namespace

int CreateToolFont(int size) {
    int font = kit::CreateFont(ShiftJis("07やさしさゴシック"), size, 1, 1);
    kit::SetFontSpacing(font, -2);
    return font;
}

CImageManager::~CImageManager() { kit::DeleteAllImages(); }

CImageManagerEX::~CImageManagerEX() {
    DeleteTable(uiImages);
    DeleteTable(holsterImages);
    DeleteTable(cardImages);
    DeleteTable(baseImages);
}

void CImageManagerEX::LoadRange(const char* pattern, int first, int end, ImageTable& table) {
    std::vector<int> entries = EntriesToLoad(first, end, table);
    std::vector<int> handles = kit::LoadImages(EntryPaths(pattern, entries));
    // The loop puts the k-th returned handle at the k-th entry, so it relies on one handle per
    // path, in the same order.
    for (size_t k = 0; k < entries.size(); ++k) table.handles[entries[k]] = handles[k];
}

void CImageManagerEX::LoadRangeLater(const char* pattern, int first, int end, ImageTable& table) {
    std::vector<int> entries = EntriesToLoad(first, end, table);
    std::vector<std::string> paths = EntryPaths(pattern, entries);
    for (size_t k = 0; k < entries.size(); ++k)
        table.handles[entries[k]] = kit::LoadImageLater(paths[k]);
}

void CImageManagerEX::LoadTable(const char* pattern, ImageTable& table) {
    LoadRange(pattern, 0, static_cast<int>(table.count), table);
}

void CImageManagerEX::LoadTableLater(const char* pattern, ImageTable& table) {
    LoadRangeLater(pattern, 0, static_cast<int>(table.count), table);
}

int CImageManagerEX::LoadFontFile(const char* path) {
    std::optional<std::vector<unsigned char>> data = kit::ReadResource(path);
    // A resource that cannot be read counts as a failure (-1). Only an AddPrivateFont result of 0
    // counts as success.
    const int added = data ? kit::AddPrivateFont(std::move(*data)) : -1;
    if (added == 0) return 1;
    // Only the draws-nothing failure adds an explanation line; for any other failure the reason is
    // empty.
    const char* reason =
        added == kit::kFontDrawsNothing
            ? ShiftJis("\n文字を描けないフォントです（ファイルが途中で切れていませんか）。").c_str()
            : "";
    const std::string substitute = kit::FindSystemFontFile();
    // The message names the system font used instead, or says that none was found.
    const std::string instead =
        substitute.empty()
            ? ShiftJis("代わりのフォントも見つからないため、文字は表示されません。")
            : FormatString(ShiftJisFormat("代わりに %s を使います。"), substitute.c_str());
    ErrorBox(ShiftJisFormat("フォントデータの読み込みに失敗しました：\n%s%s\n%s"), path, reason,
             instead.c_str());
    return 0;
}

void CImageManagerEX::LoadImages(int32_t mode) {
    if (mode != 0) return;
    LoadTable("Holster/Base/hm%02d.png", baseImages);
    // Card entries 17 to 59 and 60 to 77 come from two folders into one table, while entries 0 to
    // 16 stay 0.
    LoadRangeLater("Book/Card/c%03d.png", 17, 60, cardImages);
    LoadRangeLater("Melodies/Card/c%03d.png", 60, 78, cardImages);
    LoadTableLater("Holster/Card/c%03d.png", holsterImages);
    LoadTableLater("Book/ui/dl%02d.png", uiImages);
    LoadFontFile(kToolFontPath);
    // The two fonts are created after LoadFontFile, whether or not the face was added.
    largeFont = CreateToolFont(16);
    smallFont = CreateToolFont(11);
}

CImageManagerEX& ImageManager() { return CurrentInstance<CImageManagerEX>::Get(); }

void DrawFormatText(int x, int y, uint32_t colour, uint32_t edgeColour, int font, int32_t align,
                    const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string formatted = kit::FormatArguments(format, arguments);
    va_end(arguments);
    const char* text = formatted.c_str();
    int start = x;
    // Right alignment ends the text at x, and any value other than left or right centres it on x.
    // For example, a 40-pixel text centred at x 100 starts at 80.
    if (align == kAlignRight) {
        start = x - kit::MeasureText(text, font);
    } else if (align != kAlignLeft) {
        start = static_cast<int>(x - kit::MeasureText(text, font) * 0.5);
    }
    kit::DrawTextWithFont(start, y, text, colour, font, edgeColour);
}
