/*
 * Writes the contents to a hidden temporary file in the folder, then renames it, without replacing
 * anything, to the first free name among stem + extension, stem + "-2" + extension, and so on.
 * Both the temporary name and the final name are tried up to kMaxNameCounter times, moving on only
 * when a name is taken. On success SyncFolder is called on the folder; otherwise the temporary
 * file is removed.
 */
#include "data/new_file_write.h"

#include "shell/os/os.h"

namespace {

// Far more pictures of one supply in one second than a hand can make.
constexpr int kMaxNameCounter = 1000;

// A new hidden file in the folder with the contents, created exclusively.
os::Outcome WriteTemporaryFile(const std::string& folder, const std::string& base,
                               const std::string& contents, std::string& path) {
    // Kept outside the loop so that the last failure is returned when every name is taken.
    os::Outcome outcome;
    for (int attempt = 0; attempt < kMaxNameCounter; ++attempt) {
        // For example, folder "/p", base "a.png", process 42 and attempt 0 give
        // "/p/.a.png.42.0.tmp".
        path = folder + "/." + base + "." + std::to_string(os::CurrentProcessId()) + "." +
               std::to_string(attempt) + ".tmp";
        outcome = os::WriteFileDurably(path, contents, true);
        // Only a name that is taken moves on to the next attempt; success or any other failure
        // returns at once.
        if (outcome || !outcome.alreadyExists) return outcome;
    }
    return outcome;
}

std::string CandidateName(const std::string& stem, const std::string& extension, int counter) {
    // Counter 1 gives "shot.png", and 2 gives "shot-2.png".
    return stem + (counter > 1 ? "-" + std::to_string(counter) : "") + extension;
}

NewFileResult Failure(const std::string& error) { return {"", error}; }

}  // namespace

NewFileResult WriteNewFile(const std::string& folder, const std::string& stem,
                           const std::string& extension, const std::string& contents) {
    std::string temporaryPath;
    os::Outcome outcome = WriteTemporaryFile(folder, stem + extension, contents, temporaryPath);
    if (!outcome) return Failure(outcome.reason);
    for (int counter = 1; counter <= kMaxNameCounter; ++counter) {
        const std::string name = CandidateName(stem, extension, counter);
        outcome = os::RenameWithoutReplacing(temporaryPath, folder + "/" + name);
        if (outcome) {
            os::SyncFolder(folder);
            return {name, ""};
        }
        if (!outcome.alreadyExists) break;
    }
    os::RemoveFile(temporaryPath);
    // alreadyExists still set after the loop means all kMaxNameCounter names were taken.
    return Failure(outcome.alreadyExists ? "too many files of that name" : outcome.reason);
}
