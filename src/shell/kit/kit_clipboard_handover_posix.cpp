// The X11 clipboard manager protocol. On X11 the clipboard's text lives in
// the program that copied it and is gone when the program ends, unless it
// is handed over first: the program asks the owner of CLIPBOARD_MANAGER to
// convert SAVE_TARGETS, answers the manager's requests for the text, and
// waits for the manager to say that it has it. The kit answers those
// requests itself, as SDL answers no MULTIPLE request, which managers use.
// Elsewhere (Wayland, the headless drivers) nothing is done.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "internal/clipboard_handover.h"
#include "internal/kit_state.h"

namespace kit {
namespace {

// How long a manager that does not answer holds up the end of the program.
constexpr std::chrono::milliseconds kHandoverWait{3000};

struct HeldClipboard {
    std::string text;
    Window owner = None;
};

HeldClipboard& Held() {
    static HeldClipboard held;
    return held;
}

struct X11Window {
    Display* display = nullptr;
    Window window = None;
};

X11Window X11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return {};
    }
    return {info.info.x11.display, info.info.x11.window};
}

struct Atoms {
    explicit Atoms(Display* display)
        : clipboard(XInternAtom(display, "CLIPBOARD", False)),
          manager(XInternAtom(display, "CLIPBOARD_MANAGER", False)),
          saveTargets(XInternAtom(display, "SAVE_TARGETS", False)),
          targets(XInternAtom(display, "TARGETS", False)),
          multiple(XInternAtom(display, "MULTIPLE", False)),
          atomPair(XInternAtom(display, "ATOM_PAIR", False)),
          utf8String(XInternAtom(display, "UTF8_STRING", False)),
          plainUtf8(XInternAtom(display, "text/plain;charset=utf-8", False)),
          handoverProperty(XInternAtom(display, "BWK_CLIPBOARD_HANDOVER", False)) {}
    Atom clipboard, manager, saveTargets, targets, multiple, atomPair, utf8String, plainUtf8,
        handoverProperty;
};

int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// The largest property one request can write; a longer text would need the
// incremental transfer, which the kit does not offer.
unsigned long LargestProperty(Display* display) {
    long units = XExtendedMaxRequestSize(display);
    if (units == 0) units = XMaxRequestSize(display);
    return static_cast<unsigned long>(units) * 4 - 256;
}

void WriteAtoms(Display* display, Window window, Atom property, const Atom* atoms, int count) {
    XChangeProperty(display, window, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms), count);
}

// Writes the text as one target into the requestor's property; false for a
// target the text cannot be given as.
bool Convert(Display* display, const Atoms& atoms, Window requestor, Atom target, Atom property,
             const std::string& text) {
    if (target == atoms.targets) {
        const Atom offered[] = {atoms.targets, atoms.multiple, atoms.utf8String, atoms.plainUtf8};
        WriteAtoms(display, requestor, property, offered, 4);
        return true;
    }
    if (target != atoms.utf8String && target != atoms.plainUtf8) return false;
    if (text.size() > LargestProperty(display)) return false;
    XChangeProperty(display, requestor, property, target, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
    return true;
}

// MULTIPLE: the property holds pairs of target and property; a pair whose
// target cannot be given gets None as its property.
bool ConvertMultiple(Display* display, const Atoms& atoms, Window requestor, Atom property,
                     const std::string& text) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display, requestor, property, 0, 1024, False, atoms.atomPair,
                                         &type, &format, &count, &remaining, &data) == Success &&
                      type == atoms.atomPair && format == 32;
    if (read) {
        // Xlib gives 32-bit items as longs.
        Atom* pairs = reinterpret_cast<Atom*>(data);
        for (unsigned long i = 0; i + 1 < count; i += 2) {
            if (!Convert(display, atoms, requestor, pairs[i], pairs[i + 1], text)) pairs[i + 1] = None;
        }
        XChangeProperty(display, requestor, property, atoms.atomPair, 32, PropModeReplace, data,
                        static_cast<int>(count));
    }
    if (data) XFree(data);
    return read;
}

void Answer(Display* display, const Atoms& atoms, const XSelectionRequestEvent& request,
            const std::string& text) {
    // A requestor of old gives no property: the target's name is used then.
    const Atom property = request.property != None ? request.property : request.target;
    bool done = false;
    if (request.selection == atoms.clipboard) {
        done = request.target == atoms.multiple
                   ? ConvertMultiple(display, atoms, request.requestor, property, text)
                   : Convert(display, atoms, request.requestor, request.target, property, text);
    }
    XEvent reply;
    std::memset(&reply, 0, sizeof reply);
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = display;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.property = done ? property : None;
    reply.xselection.time = request.time;
    XSendEvent(display, request.requestor, False, NoEventMask, &reply);
}

// Answers the manager's requests until it says whether it took the text;
// false when it refused or did not answer in time. The window is closing, so
// the other events read here are dropped.
bool ServeUntilTaken(Display* display, const Atoms& atoms, Window requestor,
                     const std::string& text) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + kHandoverWait;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == SelectionRequest) {
                Answer(display, atoms, event.xselectionrequest, text);
            } else if (event.type == SelectionNotify && event.xselection.requestor == requestor &&
                       event.xselection.selection == atoms.manager) {
                return event.xselection.property != None;
            }
        }
        XFlush(display);
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left));
    }
}

}  // namespace

void RememberClipboardText(const std::string& utf8) {
    const X11Window x11 = X11WindowOf(State().window);
    if (!x11.display) return;
    Held().text = utf8;
    // SDL owns the clipboard through a window of its own; which one is asked
    // right after it took the clipboard.
    Held().owner = XGetSelectionOwner(x11.display, XInternAtom(x11.display, "CLIPBOARD", False));
}

void HandClipboardToManager() {
    HeldClipboard held = Held();
    Held() = HeldClipboard{};
    const X11Window x11 = X11WindowOf(State().window);
    if (!x11.display || held.owner == None) return;
    Display* display = x11.display;
    const Atoms atoms(display);
    // Text copied since by another program is not ours to hand over.
    if (XGetSelectionOwner(display, atoms.clipboard) != held.owner) return;
    if (XGetSelectionOwner(display, atoms.manager) == None) return;
    // The window goes at once; the manager may take a moment.
    SDL_HideWindow(State().window);
    // A requestor or manager that goes away meanwhile must not end the program.
    XSync(display, False);
    auto* previousHandler = XSetErrorHandler(IgnoreXError);
    const Atom offered[] = {atoms.utf8String, atoms.plainUtf8};
    WriteAtoms(display, x11.window, atoms.handoverProperty, offered, 2);
    XConvertSelection(display, atoms.manager, atoms.saveTargets, atoms.handoverProperty, x11.window,
                      CurrentTime);
    if (!ServeUntilTaken(display, atoms, x11.window, held.text)) {
        std::fprintf(stderr, "%s: the clipboard manager did not take the copied text\n",
                     Settings().programName.c_str());
    }
    XSync(display, False);
    XSetErrorHandler(previousHandler);
}

}  // namespace kit
