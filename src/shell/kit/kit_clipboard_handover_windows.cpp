// Windows keeps the clipboard's text after the program ends: SDL hands it
// over as data, not as a promise to render it later.
#include "internal/clipboard_handover.h"

namespace kit {

void RememberClipboardText(const std::string&) {}
void HandClipboardToManager() {}

}  // namespace kit
