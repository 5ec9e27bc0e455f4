// The kit's own message window: the text wrapped to the window's width and
// an OK button, drawn with SDL_ttf on a software renderer of its own. While
// it is open it takes the events meant for it and hands the others back to
// the queue afterwards, so that the main window misses nothing.
#include "internal/kit_message_window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <vector>

#include "internal/kit_state.h"

namespace kit {
namespace {

constexpr int kFontSize = 16;
constexpr int kLineGap = 4;
constexpr int kMargin = 20;
constexpr int kWrapWidth = 520;
constexpr int kNarrowestText = 280;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 30;
constexpr size_t kMostLines = 30;
constexpr SDL_Color kTextColour{20, 20, 20, 255};

size_t NextCodePoint(const std::string& text, size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

int TextWidth(TTF_Font* font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

// The end of the longest piece from start that fits the width; a piece holds
// at least one character, however wide.
size_t FittingEnd(TTF_Font* font, const std::string& text, size_t start, int width) {
    size_t end = NextCodePoint(text, start);
    while (end < text.size()) {
        const size_t next = NextCodePoint(text, end);
        if (TextWidth(font, text.substr(start, next - start)) > width) break;
        end = next;
    }
    return end;
}

// A line breaks after its last blank where it has one (English), else
// between any two characters (Japanese, paths).
void WrapParagraph(TTF_Font* font, const std::string& paragraph, int width,
                   std::vector<std::string>& lines) {
    size_t start = 0;
    do {
        size_t end = FittingEnd(font, paragraph, start, width);
        if (end < paragraph.size()) {
            const size_t blank = paragraph.rfind(' ', end);
            if (blank != std::string::npos && blank > start) end = blank + 1;
        }
        lines.push_back(paragraph.substr(start, end - start));
        start = end;
    } while (start < paragraph.size());
}

std::vector<std::string> WrapText(TTF_Font* font, const std::string& text, int width) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        WrapParagraph(font, text.substr(start, end - start), width, lines);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (lines.size() > kMostLines) {
        lines.resize(kMostLines);
        lines.back() += u8" …";
    }
    return lines;
}

bool IsClosingKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    return key.repeat == 0 && (code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_ESCAPE);
}

bool Inside(const SDL_Rect& rect, int x, int y) {
    const SDL_Point point{x, y};
    return SDL_PointInRect(&point, &rect) == SDL_TRUE;
}

class MessageWindow {
public:
    MessageWindow(TTF_Font* font, std::vector<std::string> lines)
        : font_(font), lines_(std::move(lines)) {}
    ~MessageWindow();
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;

    bool Open(const std::string& caption);
    // Handles an event; true once the window is to close.
    bool Handle(const SDL_Event& event);
    // Whether the event is the window's own rather than the main window's.
    bool Owns(const SDL_Event& event) const;
    void Draw();

private:
    int LineHeight() const { return TTF_FontLineSkip(font_) + kLineGap; }
    SDL_Texture* TextTexture(const std::string& text);
    void DrawButton();

    TTF_Font* font_;
    std::vector<std::string> lines_;
    std::vector<SDL_Texture*> lineTextures_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Rect button_{};
    bool buttonPressed_ = false;
    bool mouseOverButton_ = false;
};

MessageWindow::~MessageWindow() {
    for (SDL_Texture* texture : lineTextures_) {
        if (texture) SDL_DestroyTexture(texture);
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

SDL_Texture* MessageWindow::TextTexture(const std::string& text) {
    if (text.empty()) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, text.c_str(), kTextColour);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    return texture;
}

bool MessageWindow::Open(const std::string& caption) {
    int textWidth = kNarrowestText;
    for (const std::string& line : lines_) textWidth = std::max(textWidth, TextWidth(font_, line));
    const int textHeight = static_cast<int>(lines_.size()) * LineHeight();
    const int width = textWidth + 2 * kMargin;
    const int height = kMargin + textHeight + kMargin + kButtonHeight + kMargin;
    window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width, height, SDL_WINDOW_SHOWN);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) return false;
    for (const std::string& line : lines_) lineTextures_.push_back(TextTexture(line));
    button_ = SDL_Rect{(width - kButtonWidth) / 2, height - kMargin - kButtonHeight, kButtonWidth,
                       kButtonHeight};
    if (State().window) SDL_SetWindowModalFor(window_, State().window);
    SDL_RaiseWindow(window_);
    SDL_SetWindowInputFocus(window_);
    return true;
}

bool MessageWindow::Owns(const SDL_Event& event) const {
    const Uint32 id = SDL_GetWindowID(window_);
    switch (event.type) {
        case SDL_WINDOWEVENT:
            return event.window.windowID == id;
        case SDL_MOUSEMOTION:
            return event.motion.windowID == id;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return event.button.windowID == id;
        // The message is modal: Enter and Escape close it from either window.
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return event.key.windowID == id || IsClosingKey(event.key);
        case SDL_TEXTINPUT:
            return event.text.windowID == id;
        default:
            return false;
    }
}

bool MessageWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return true;
        case SDL_WINDOWEVENT:
            return event.window.event == SDL_WINDOWEVENT_CLOSE;
        case SDL_KEYDOWN:
            return IsClosingKey(event.key);
        case SDL_MOUSEMOTION:
            mouseOverButton_ = Inside(button_, event.motion.x, event.motion.y);
            return false;
        case SDL_MOUSEBUTTONDOWN:
            buttonPressed_ = event.button.button == SDL_BUTTON_LEFT &&
                             Inside(button_, event.button.x, event.button.y);
            return false;
        case SDL_MOUSEBUTTONUP:
            return buttonPressed_ && event.button.button == SDL_BUTTON_LEFT &&
                   Inside(button_, event.button.x, event.button.y);
        default:
            return false;
    }
}

void MessageWindow::DrawButton() {
    const bool lit = mouseOverButton_ || buttonPressed_;
    SDL_SetRenderDrawColor(renderer_, lit ? 214 : 228, lit ? 228 : 228, lit ? 246 : 228, 255);
    SDL_RenderFillRect(renderer_, &button_);
    SDL_SetRenderDrawColor(renderer_, 60, 90, 150, 255);
    SDL_RenderDrawRect(renderer_, &button_);
    const SDL_Rect inner{button_.x + 1, button_.y + 1, button_.w - 2, button_.h - 2};
    SDL_RenderDrawRect(renderer_, &inner);  // the default button: Enter presses it
    SDL_Texture* label = TextTexture("OK");
    if (!label) return;
    int width = 0, height = 0;
    SDL_QueryTexture(label, nullptr, nullptr, &width, &height);
    const SDL_Rect target{button_.x + (button_.w - width) / 2, button_.y + (button_.h - height) / 2,
                          width, height};
    SDL_RenderCopy(renderer_, label, nullptr, &target);
    SDL_DestroyTexture(label);
}

void MessageWindow::Draw() {
    SDL_SetRenderDrawColor(renderer_, 246, 246, 246, 255);
    SDL_RenderClear(renderer_);
    const int lineHeight = LineHeight();
    for (size_t index = 0; index < lineTextures_.size(); ++index) {
        if (!lineTextures_[index]) continue;
        int width = 0, height = 0;
        SDL_QueryTexture(lineTextures_[index], nullptr, nullptr, &width, &height);
        const SDL_Rect target{kMargin, kMargin + static_cast<int>(index) * lineHeight, width,
                              height};
        SDL_RenderCopy(renderer_, lineTextures_[index], nullptr, &target);
    }
    DrawButton();
    SDL_RenderPresent(renderer_);
}

// Runs the window until it closes; the events of other windows are kept.
void RunMessageWindow(MessageWindow& window, std::vector<SDL_Event>& othersEvents) {
    for (;;) {
        window.Draw();
        SDL_Event event;
        // Polled rather than waited for: SDL wakes a waiting loop by sending an
        // X event to a window of its own, which may be one that has just gone.
        if (!SDL_PollEvent(&event)) {
            SDL_Delay(15);
            continue;
        }
        if (event.type == SDL_QUIT) othersEvents.push_back(event);
        if (event.type != SDL_QUIT && !window.Owns(event)) {
            othersEvents.push_back(event);
            continue;
        }
        if (window.Handle(event)) return;
    }
}

}  // namespace

bool ShowOwnMessageWindow(const std::string& caption, const std::string& utf8Text) {
    TTF_Font* font = OpenMessageFont(kFontSize);
    if (!font) return false;
    std::vector<SDL_Event> othersEvents;
    bool shown = false;
    {
        MessageWindow window(font, WrapText(font, utf8Text, kWrapWidth));
        shown = window.Open(caption);
        if (shown) RunMessageWindow(window, othersEvents);
    }
    TTF_CloseFont(font);
    for (SDL_Event& event : othersEvents) SDL_PushEvent(&event);
    // Without a window manager nobody gives the focus back to the main window.
    if (shown && State().window) {
        SDL_RaiseWindow(State().window);
        SDL_SetWindowInputFocus(State().window);
    }
    return shown;
}

}  // namespace kit
