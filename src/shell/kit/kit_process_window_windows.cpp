// On Windows: the process's visible top-level window, restored when it is
// minimised and made the foreground window. Windows lets a process that the
// user just started do that.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "shell/kit/kit_process_window.h"

namespace kit {
namespace {

struct WindowSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK TakeWindowOfProcess(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window) || GetWindow(window, GW_OWNER)) {
        return TRUE;
    }
    search->found = window;
    return FALSE;
}

}  // namespace

bool ActivateWindowOfProcess(long processId) {
    WindowSearch search{static_cast<DWORD>(processId), nullptr};
    EnumWindows(TakeWindowOfProcess, reinterpret_cast<LPARAM>(&search));
    if (!search.found) return false;
    if (IsIconic(search.found)) ShowWindow(search.found, SW_RESTORE);
    return SetForegroundWindow(search.found) != 0;
}

}  // namespace kit
