// Prints the window that owns an X11 selection ("0" when nobody does), so
// that a test can wait for a clipboard manager to take its place.
// Usage: bwk-selection-owner SELECTION
#include <X11/Xlib.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SELECTION\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    const Window owner = XGetSelectionOwner(display, XInternAtom(display, argv[1], False));
    std::printf("%lu\n", static_cast<unsigned long>(owner));
    XCloseDisplay(display);
    return 0;
}
