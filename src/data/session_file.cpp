/*
 * Turns a SessionRecord into the session text format and back, and reads, writes and removes the
 * session file. SessionPieces yields the header, then supply lines in batches, then "end";
 * FormatSession joins the pieces, and WriteSessionFile streams them into WriteFileAtomically.
 * Parsing runs TakeSession over SessionLines, which hands out one line at a time and records the
 * error with its line number; each Take helper checks one keyword in a fixed order.
 * ReadSessionFile checks the file's kind and size before reading, and reports any rejection
 * through ReportIgnoredFile.
 */
#include "data/session_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

#include "data/atomic_file_write.h"
#include "shell/os/os.h"
#include "shell/program_message.h"

// A relative path, resolved against the current folder.
const char kSessionFilePath[] = "Baggage/Misc/Session.txt";

namespace {

// The first line of every file; TakeSession requires it exactly.
const char kHeader[] = "BWK-SUPPLY-MAKER SESSION 1";
const char kHexDigits[] = "0123456789ABCDEF";
// Far more than any list a user keeps; a larger file is not a session file.
constexpr long long kLargestFile = 16 * 1024 * 1024;

// '%' is escaped so that a literal percent is never read as an escape; control bytes include '\n',
// which would split the line.
bool NeedsEscape(unsigned char byte) { return byte < 0x20 || byte == 0x7F || byte == '%'; }

// Byte by byte is safe in Shift-JIS here: no byte that is escaped can be the
// second byte of a double-byte character.
std::string EscapeName(const std::string& name) {
    std::string escaped;
    for (char character : name) {
        const auto byte = static_cast<unsigned char>(character);
        if (NeedsEscape(byte)) {
            escaped += '%';
            // For example, '\n' (0x0A) becomes "%0A" and '%' becomes "%25".
            escaped += kHexDigits[byte >> 4];
            escaped += kHexDigits[byte & 0x0F];
        } else {
            escaped += character;
        }
    }
    return escaped;
}

int HexValue(char digit) {
    const char* found = std::strchr(kHexDigits, digit);
    // strchr finds the terminating NUL for '\0', so that case is rejected explicitly; lowercase
    // hex digits give -1.
    return digit != '\0' && found ? static_cast<int>(found - kHexDigits) : -1;
}

bool UnescapeName(const std::string& escaped, std::string* name) {
    name->clear();
    for (size_t at = 0; at < escaped.size(); ++at) {
        if (escaped[at] != '%') {
            *name += escaped[at];
            continue;
        }
        // An escape needs two more bytes: "a%4" has size 3, at 1, and at + 2 = 3 fails.
        if (at + 2 >= escaped.size()) return false;
        const int high = HexValue(escaped[at + 1]);
        const int low = HexValue(escaped[at + 2]);
        if (high < 0 || low < 0) return false;
        *name += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return true;
}

std::string SupplyFields(const CSupplyData& supply) {
    std::string fields;
    // Each card is followed by a space, and the name comes last, so spaces inside the name need no
    // escaping.
    for (int16_t card : supply.cards) fields += std::to_string(card) + " ";
    return fields + EscapeName(supply.name);
}

template <typename Integer>
bool ParseInteger(const std::string& text, Integer* value) {
    const char* end = text.data() + text.size();
    // from_chars rejects a leading '+', blanks and out-of-range values (for int16_t, "40000"); the
    // whole text must be used.
    const auto result = std::from_chars(text.data(), end, *value);
    return result.ec == std::errc() && result.ptr == end && !text.empty();
}

// The contents line by line, each split into its keyword and the rest.
class SessionLines {
public:
    // Holds a reference: the contents must outlive this object.
    explicit SessionLines(const std::string& contents) : contents_(contents) {}

    // The next line's rest after "keyword "; false (with the error set) when
    // the next line is missing or has another keyword.
    bool Take(const char* keyword, std::string* rest) {
        // NextLine still counts the missing line, so the error names the line after the last one.
        if (!NextLine()) return Fail(std::string("\"") + keyword + "\" is missing");
        const std::string head = std::string(keyword) + " ";
        // The keyword must be followed by a space: "supplies 3" does not match "supply ".
        if (line_.compare(0, head.size(), head) != 0) {
            return Fail(std::string("expected \"") + keyword + "\"");
        }
        *rest = line_.substr(head.size());
        return true;
    }
    bool TakeExactly(const char* text) {
        if (!NextLine() || line_ != text) return Fail(std::string("expected \"") + text + "\"");
        return true;
    }
    // A final "\n" leaves at_ equal to the size, so a trailing newline counts as the end.
    bool AtEnd() const { return at_ >= contents_.size(); }
    // The number of the line taken last, from 1.
    int LineNumber() const { return number_; }
    bool Fail(const std::string& what) { return FailAt(number_, what); }
    bool FailAt(int line, const std::string& what) {
        error_ = "line " + std::to_string(line) + ": " + what;
        return false;
    }
    const std::string& error() const { return error_; }

private:
    bool NextLine() {
        // The number advances here too, so that a missing line gets its own line number.
        if (AtEnd()) {
            ++number_;
            return false;
        }
        // Lines split on '\n' only; a '\r' stays part of the line.
        size_t end = contents_.find('\n', at_);
        if (end == std::string::npos) end = contents_.size();
        line_ = contents_.substr(at_, end - at_);
        // After a last line without a newline, at_ becomes size + 1, which still counts as the
        // end.
        at_ = end + 1;
        ++number_;
        return true;
    }

    const std::string& contents_;
    size_t at_ = 0;
    int number_ = 0;
    std::string line_;
    std::string error_;
};

bool ParseSupply(const std::string& fields, CSupplyData* supply) {
    size_t at = 0;
    // Each card field must end in a space; a line with too few fields fails here.
    for (int16_t& card : supply->cards) {
        const size_t space = fields.find(' ', at);
        if (space == std::string::npos) return false;
        if (!ParseInteger(fields.substr(at, space - at), &card)) return false;
        at = space + 1;
    }
    // The rest of the line, spaces included, is the escaped name; it may be empty.
    return UnescapeName(fields.substr(at), &supply->name);
}

bool TakeSupply(SessionLines& lines, const char* keyword, CSupplyData* supply) {
    std::string fields;
    if (!lines.Take(keyword, &fields)) return false;
    // The error names the same line as Take, because no further line was taken.
    if (!ParseSupply(fields, supply)) return lines.Fail("expected ten card numbers and a name");
    return true;
}

bool TakeSwitches(SessionLines& lines, size_t switchCount, std::vector<unsigned char>* switches) {
    std::string digits;
    if (!lines.Take("switches", &digits)) return false;
    // With switchCount 3, "101" passes, while "10" and "102" fail.
    if (digits.size() != switchCount || digits.find_first_not_of("01") != std::string::npos) {
        return lines.Fail("expected " + std::to_string(switchCount) + " switches of 0 or 1");
    }
    // Appends to switches, which are empty in a freshly made SessionRecord.
    for (char digit : digits) switches->push_back(digit == '1' ? 1 : 0);
    return true;
}

bool TakeList(SessionLines& lines, SharedSupplyList* list) {
    std::string text;
    size_t count = 0;
    if (!lines.Take("supplies", &text)) return false;
    // The count comes from the file, but supplies are read line by line, so a huge count fails at
    // the first missing line instead of reserving memory.
    if (!ParseInteger(text, &count)) return lines.Fail("expected the number of supplies");
    std::vector<CSupplyData> supplies;
    for (size_t index = 0; index < count; ++index) {
        CSupplyData supply;
        if (!TakeSupply(lines, "supply", &supply)) return false;
        supplies.push_back(supply);
    }
    *list = std::move(supplies);
    return true;
}

const char kOutsideTheList[] = "the selection lies outside the list";

bool TakeSelection(SessionLines& lines, int32_t* selected) {
    std::string text;
    if (!lines.Take("selected", &text)) return false;
    if (!ParseInteger(text, selected)) return lines.Fail("expected the selected index");
    // Only the lower bound is checked here; the upper bound needs the list's size, which is read
    // later.
    if (*selected < 0) return lines.Fail(kOutsideTheList);
    return true;
}

bool TakeEdited(SessionLines& lines, bool* edited) {
    std::string text;
    if (!lines.Take("edited", &text)) return false;
    if (text != "0" && text != "1") return lines.Fail("\"edited\" is neither 0 nor 1");
    *edited = text == "1";
    return true;
}

// The order is fixed: header, switches, selected, edited, edit, supplies with its supply lines,
// then end.
bool TakeSession(SessionLines& lines, size_t switchCount, SessionRecord* session) {
    WorkState& work = session->work;
    if (!lines.TakeExactly(kHeader) || !TakeSwitches(lines, switchCount, &session->switches) ||
        !TakeSelection(lines, &work.selected)) {
        return false;
    }
    // Remembered so that the later range error points at the "selected" line.
    const int selectionLine = lines.LineNumber();
    if (!TakeEdited(lines, &work.edited) || !TakeSupply(lines, "edit", &work.edit) ||
        !TakeList(lines, &work.list) || !lines.TakeExactly("end")) {
        return false;
    }
    // Anything after "end\n", even an empty line, is rejected; the error names the line after
    // "end".
    if (!lines.AtEnd()) return lines.FailAt(lines.LineNumber() + 1, "text after the end");
    const auto last = static_cast<int64_t>(work.list.size()) - 1;
    // max(0, last) allows selection 0 for an empty list; with 3 supplies, last is 2, so 3 is
    // rejected.
    if (work.selected > std::max<int64_t>(0, last)) {
        return lines.FailAt(selectionLine, kOutsideTheList);
    }
    return true;
}

// Folders, devices and the like are rejected; the size comes from the same status.
bool IsPlainFile(const char* path, long long* size) {
    const os::FileStatus status = os::StatusOf(path);
    if (!status.regular) return false;
    *size = status.size;
    return true;
}

void ReportIgnoredFile(const std::string& why) {
    // Prints one message naming the session file and the reason.
    PrintProgramMessage("%s is ignored: %s\n", kSessionFilePath, why.c_str());
}

// The file's contents a few thousand supplies at a time, so that the file
// of a long list is never held in memory whole.
class SessionPieces {
public:
    explicit SessionPieces(const SessionRecord& session) : session_(session) {}

    // The next piece, valid until the next call; empty after the last.
    std::string_view Next() {
        piece_.clear();
        const SharedSupplyList& list = session_.work.list;
        if (!begun_) {
            begun_ = true;
            piece_ = Head();
        }
        // With 5000 supplies, the pieces hold 2048 (after the head), 2048 and 904 supplies, then
        // "end\n". With an empty list, the head comes alone, then "end\n".
        const size_t end = std::min(list.size(), next_ + kSuppliesPerPiece);
        for (; next_ < end; ++next_) piece_ += "supply " + SupplyFields(list[next_]) + "\n";
        // Requiring an empty piece puts "end" in a call of its own, so no piece before the last is
        // empty and the caller's stop test holds.
        if (next_ == list.size() && !ended_ && piece_.empty()) {
            ended_ = true;
            piece_ = "end\n";
        }
        // A view of piece_, so the next call invalidates it.
        return piece_;
    }

private:
    static constexpr size_t kSuppliesPerPiece = 2048;

    std::string Head() const {
        const WorkState& work = session_.work;
        std::string head = std::string(kHeader) + "\nswitches ";
        for (unsigned char on : session_.switches) head += on ? '1' : '0';
        // The lines follow the order in which TakeSession reads them.
        head += "\nselected " + std::to_string(work.selected);
        head += "\nedited " + std::string(work.edited ? "1" : "0");
        head += "\nedit " + SupplyFields(work.edit);
        return head + "\nsupplies " + std::to_string(work.list.size()) + "\n";
    }

    // A reference: the session must outlive this object and stay unchanged while the pieces are
    // taken.
    const SessionRecord& session_;
    std::string piece_;
    size_t next_ = 0;
    bool begun_ = false;
    bool ended_ = false;
};

}  // namespace

// The list part compares pointers first, then contents (see SharedSupplyList).
bool SessionRecord::operator==(const SessionRecord& other) const {
    return work == other.work && switches == other.switches;
}

std::string FormatSession(const SessionRecord& session) {
    SessionPieces pieces(session);
    std::string contents;
    // An empty piece is the end.
    for (std::string_view piece = pieces.Next(); !piece.empty(); piece = pieces.Next()) {
        contents += piece;
    }
    return contents;
}

std::optional<SessionRecord> ParseSession(const std::string& contents, size_t switchCount,
                                          std::string* error) {
    SessionLines lines(contents);
    SessionRecord session;
    if (TakeSession(lines, switchCount, &session)) return session;
    *error = lines.error();
    return std::nullopt;
}

std::optional<SessionRecord> ReadSessionFile(size_t switchCount) {
    // A missing file is silent; only the other failures are reported.
    if (!os::Exists(kSessionFilePath)) return std::nullopt;
    long long size = 0;
    if (!IsPlainFile(kSessionFilePath, &size)) {
        ReportIgnoredFile("not a plain file");
        return std::nullopt;
    }
    // Checked before reading, so an oversized file is never loaded.
    if (size > kLargestFile) {
        ReportIgnoredFile("too large");
        return std::nullopt;
    }
    std::ifstream in(kSessionFilePath, std::ios::binary);
    if (!in) {
        ReportIgnoredFile(std::string("cannot be read: ") + std::strerror(errno));
        return std::nullopt;
    }
    // Binary mode keeps every byte, including '\r'.
    const std::string contents((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    // bad() marks a read error; reaching the end of the file does not set it.
    if (in.bad()) {
        ReportIgnoredFile("cannot be read");
        return std::nullopt;
    }
    std::string error;
    std::optional<SessionRecord> session = ParseSession(contents, switchCount, &error);
    if (!session) ReportIgnoredFile(error);
    return session;
}

bool WriteSessionFile(const SessionRecord& session, const std::string& path) {
    SessionPieces pieces(session);
    // The lambda hands out the pieces one at a time, so the text is produced while it is written.
    return WriteFileAtomically(
        path, [&pieces] { return pieces.Next(); }, nullptr, Durability::kSurvivesProcessCrash);
}

bool RemoveSessionFile(const std::string& path) {
    std::error_code error;
    // Removing a file that is not there gives no error, so a missing file counts as success.
    std::filesystem::remove(std::filesystem::u8path(path), error);
    return !error;
}
