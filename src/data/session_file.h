#pragma once
// The session file, "Baggage/Misc/Session.txt": the main screen's work that
// is not saved yet, kept between runs so that a quit or a crash loses none of
// it. A small text file of our own, always replaced in one step.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "data/work_state.h"

struct SessionRecord {
    WorkState work;
    std::vector<unsigned char> switches;  // the generator's switches, each 0 or 1

    bool operator==(const SessionRecord& other) const;
    bool operator!=(const SessionRecord& other) const { return !(*this == other); }
};

extern const char kSessionFilePath[];

// The file's contents: a header line, then one line per value and per
// supply. Names keep every byte; control characters and '%' are written as
// %XX so that a name stays on its line.
std::string FormatSession(const SessionRecord& session);
// The session in the contents, or nothing with error saying what is wrong
// and on which line. A valid session holds switchCount switches and a
// selection inside its list.
std::optional<SessionRecord> ParseSession(const std::string& contents, size_t switchCount,
                                          std::string* error);

// The session in the session file; nothing without the file. A file that
// cannot be read or is damaged gives nothing too, after one line on stderr.
std::optional<SessionRecord> ReadSessionFile(size_t switchCount);
// Replaces the session file at path in one step (see WriteFileAtomically),
// without waiting for the disk: a crash of the process leaves the old file or
// the new one whole, a power cut may lose the last changes. False on failure.
bool WriteSessionFile(const SessionRecord& session, const std::string& path = kSessionFilePath);
// Removes the session file; false when a file is left behind.
bool RemoveSessionFile(const std::string& path = kSessionFilePath);
