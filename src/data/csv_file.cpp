/*
 * Reads comma-separated files through the kit's file handles. The constructor opens the file,
 * SkipLines passes header lines, and each ReadRow reads up to 1023 bytes of a line and splits it
 * at every comma. ReadRow also records the line number and whether the row was a piece of a longer
 * line or held a zero byte. ParseIntOrExit turns a field into a number or ends the program naming
 * the file, line and field.
 */
#include "data/csv_file.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/lexical_cast.hpp>

#include "shell/error_message.h"
#include "shell/kit/kit_encoding.h"
#include "shell/kit/kit_file.h"
#include "shell/shift_jis_text.h"

namespace {

const int kLineCapacity = 1024;
const size_t kShownFieldBytes = 64;

// The field as it is shown in a message: cut when long.
std::string ShownField(const std::string& field) {
    // The field is cut at 64 bytes on a CP932 character boundary, so no half character is shown.
    const size_t length = kit::Cp932PrefixLength(field, kShownFieldBytes);
    return length < field.size() ? field.substr(0, length) + "..." : field;
}

}  // namespace

CCsvFile::CCsvFile(const std::string& path, Source source) : path(path) {
    handle = source == Source::kPlainFile ? kit::OpenPlainFile(path) : kit::OpenFile(path);
    if (handle == 0) {
        ErrorBox("ERROR with opening file:%s", path.c_str());
        return;
    }
    isOpen = 1;
}

CCsvFile::~CCsvFile() {
    if (handle != 0) kit::CloseFile(handle);
}

void CCsvFile::SkipLines(int count) {
    for (int line = 0; line < count; ++line) {
        // Stopping at the end of the file keeps lineNumber at the lines actually passed.
        if (kit::AtEndOfFile(handle)) return;
        ++lineNumber;
        while (!kit::AtEndOfFile(handle) && kit::ReadByte(handle) != '\n') {
        }
    }
}

int CCsvFile::ReadRow(std::vector<std::string>& row) {
    if (kit::AtEndOfFile(handle)) return -1;
    char buffer[kLineCapacity];
    // Checked before reading, so a read that continues a cut line does not count as a new line.
    const bool startsLine = kit::AtLineStart(handle);
    const int length = kit::ReadLine(buffer, kLineCapacity, handle);
    if (length < 0) return -1;
    if (startsLine) ++lineNumber;
    const std::string line(buffer);
    // std::string(buffer) stops at the first zero byte, so it is shorter than the reported length
    // exactly when the line held one.
    rowHeldZero = line.size() < static_cast<size_t>(length);
    // A row is a piece when this read continued a line, or when the handle is afterwards neither
    // at the end nor at a line start.
    rowIsPiece = !startsLine || !(kit::AtEndOfFile(handle) || kit::AtLineStart(handle));
    // split gives one empty field for an empty line, so row is never left empty.
    boost::algorithm::split(row, line, boost::is_any_of(","));
    return 0;
}

std::int32_t CCsvFile::ParseInt(const std::string& field) {
    return boost::lexical_cast<std::int32_t>(field);
}

std::int32_t CCsvFile::ParseIntOrExit(const std::string& field) const {
    try {
        return ParseInt(field);
    } catch (const boost::bad_lexical_cast&) {
        const bool lineFeedInside = field.find('\n') != std::string::npos;
        const char* lineEndHint =
            lineFeedInside ? ShiftJis("\n行の終わりは CR LF でなければなりません。").c_str() : "";
        ErrorExit(ShiftJisFormat("ファイルの読み込みに失敗しました:%s\n"
                                 "%d行目の「%s」は数値ではありません。%s"),
                  path.c_str(), lineNumber, ShownField(field).c_str(), lineEndHint);
    }
}
