#pragma once
// Resource archives as the program reads them: on, with the "dat" extension
// and the key of ArchiveKeySetting. The window's start-up and the commands
// that read the data folder share it, so that both find the same files.
void UseResourceArchives();
