// On X11 through the window manager: the process's window is found in the
// manager's client list by the process id SDL gives every window
// (_NET_WM_PID), and the manager is asked to activate it (_NET_ACTIVE_WINDOW),
// which also brings an iconified window back. Without a display or a window
// manager that keeps these lists, nothing is found.
#include "shell/kit/kit_process_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace kit {
namespace {

constexpr std::chrono::milliseconds kActivationWait{1000};
constexpr std::chrono::milliseconds kActivationPoll{20};
// _NET_ACTIVE_WINDOW's source: a pager or task bar, which acts for the user
// (a second start is the user asking for the window).
constexpr long kSourceUser = 2;

int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// A window's property of 32-bit items (windows, cardinals); empty when it
// has none of that type.
std::vector<unsigned long> ListProperty(Display* display, Window window, const char* name,
                                        Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    const Atom property = XInternAtom(display, name, False);
    if (XGetWindowProperty(display, window, property, 0, 65536, False, type, &actualType, &format,
                           &count, &remaining, &data) == Success &&
        actualType == type && format == 32) {
        // Xlib gives 32-bit items as longs.
        const unsigned long* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data) XFree(data);
    return items;
}

Window WindowOfProcess(Display* display, long processId) {
    const Window root = DefaultRootWindow(display);
    for (unsigned long window : ListProperty(display, root, "_NET_CLIENT_LIST", XA_WINDOW)) {
        const std::vector<unsigned long> ids =
            ListProperty(display, window, "_NET_WM_PID", XA_CARDINAL);
        if (!ids.empty() && static_cast<long>(ids[0]) == processId) return window;
    }
    return None;
}

bool IsActiveWindow(Display* display, Window window) {
    const std::vector<unsigned long> active =
        ListProperty(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return !active.empty() && active[0] == window;
}

void AskToActivate(Display* display, Window window) {
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = kSourceUser;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

bool WaitUntilActive(Display* display, Window window) {
    for (auto waited = std::chrono::milliseconds(0); waited < kActivationWait;
         waited += kActivationPoll) {
        if (IsActiveWindow(display, window)) return true;
        std::this_thread::sleep_for(kActivationPoll);
    }
    return IsActiveWindow(display, window);
}

}  // namespace

bool ActivateWindowOfProcess(long processId) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    // The window may close while it is looked at; that must not end the program.
    auto* previousHandler = XSetErrorHandler(IgnoreXError);
    const Window window = WindowOfProcess(display, processId);
    bool active = false;
    if (window != None) {
        AskToActivate(display, window);
        active = WaitUntilActive(display, window);
    }
    XSync(display, False);
    XSetErrorHandler(previousHandler);
    XCloseDisplay(display);
    return active;
}

}  // namespace kit
