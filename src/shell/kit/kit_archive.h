#pragma once
// Settings of the resource archives. While archives are in use, a resource
// path whose folder X below the working directory has an archive file
// "X.<extension>" beside it is read from inside that archive, and only from
// there; other paths are read from plain files. End() puts every setting
// back to its default.
#include <string>

namespace kit {

// Off until switched on.
void UseArchiveFiles(bool use);
bool ArchiveFilesInUse();
// The extension of archive files, without the dot; "dat" unless set.
void SetArchiveExtension(const std::string& extension);
// The key text that archives were written with; only its first 12
// characters count. Empty unless set.
void SetArchiveKey(const std::string& keyText);

}  // namespace kit
