#pragma once
// Writing a new file beside others without ever replacing one of them or
// leaving a half-written file under a name.
#include <string>

struct NewFileResult {
    std::string name;   // the file name it got, without the folder; empty on failure
    std::string error;  // why it failed (the system's words, ASCII)
};

// Writes the contents to a temporary file in the folder, makes sure every
// byte reached the disk, then gives it the first name that no file has yet:
// stem + extension, else stem + "-2" + extension, "-3", and so on. The
// temporary file is gone afterwards, whatever happened; those that ended
// processes left in the folder are removed first.
NewFileResult WriteNewFile(const std::string& folder, const std::string& stem,
                           const std::string& extension, const std::string& contents);
