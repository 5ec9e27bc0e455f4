#pragma once
// The commands that share the supply being edited as text, for Ctrl+C and
// Ctrl+V of the key table: copy it to the clipboard, or put the supply of
// the clipboard's text into the edit. Each shows a notice.
class Sequence_Main;

void CopyEditSupply(Sequence_Main& scene);
void PasteIntoEditSupply(Sequence_Main& scene);
