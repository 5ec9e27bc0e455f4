#pragma once
// The keys that share the supply being edited: Ctrl+C copies it to the
// clipboard as text, Ctrl+V puts the supply of the clipboard's text into the
// edit, Ctrl+E writes a picture of it. None acts while input is blocked or
// the name field takes typing. Each shows a notice.
class Sequence_Main;

void HandleClipboardKeys(Sequence_Main& scene);

// The commands themselves, for the keys and for tests.
void CopyEditSupply(Sequence_Main& scene);
void PasteIntoEditSupply(Sequence_Main& scene);
