/*
 * Builds and parses the tool's temporary file names. TemporaryFilePath puts a dot before the name
 * and appends the mark, the process id, the counter and the end. TemporaryFileOwner reverses that,
 * accepting only names whose id and counter are plain decimals.
 */
#include "data/temporary_file_name.h"

#include "shell/os/os.h"

namespace {

const char kMark[] = ".bwk-";
const char kEnd[] = ".tmp";

// A plain decimal of at most 9 digits, with no leading zero except "0" itself. Each number
// therefore has one spelling, and stol below cannot overflow.
bool IsNumber(const std::string& digits) {
    return !digits.empty() && digits.size() <= 9 && (digits == "0" || digits[0] != '0') &&
           digits.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::string TemporaryFilePath(const std::string& path, int counter, long pid) {
    const size_t slash = os::LastSeparator(path);
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // For example, "dir/a.csv" with pid 42 and counter 0 gives "dir/.a.csv.bwk-42-0.tmp".
    return path.substr(0, nameStart) + "." + path.substr(nameStart) + kMark +
           std::to_string(pid < 0 ? os::CurrentProcessId() : pid) + "-" + std::to_string(counter) + kEnd;
}

std::optional<long> TemporaryFileOwner(const std::string& fileName) {
    const std::string end = kEnd;
    if (fileName.size() < 2 + end.size() || fileName[0] != '.' ||
        fileName.compare(fileName.size() - end.size(), end.size(), end) != 0) {
        return std::nullopt;
    }
    const size_t mark = fileName.rfind(kMark);
    // Requiring mark >= 2 rejects names with nothing between the leading dot and the mark. rfind
    // takes the last mark, so a NAME that itself contains ".bwk-" still parses.
    if (mark == std::string::npos || mark < 2) return std::nullopt;
    const size_t idStart = mark + sizeof(kMark) - 1;
    const std::string ids = fileName.substr(idStart, fileName.size() - end.size() - idStart);
    const size_t dash = ids.find('-');
    if (dash == std::string::npos) return std::nullopt;
    const std::string pid = ids.substr(0, dash);
    // Pid 0 is refused, while the counter only has to be a number.
    if (!IsNumber(pid) || pid == "0" || !IsNumber(ids.substr(dash + 1))) return std::nullopt;
    return std::stol(pid);
}
