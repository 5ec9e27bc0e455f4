#pragma once
// A comma-separated data file read through the kit's file layer, row by row.
// Lines end only at CR LF; there is no quoting, so a field never holds a comma.
#include <cstdint>
#include <string>
#include <vector>

class CCsvFile {
public:
    // Opens the file; when that fails, shows "ERROR with opening file:" and
    // the path in the error box and leaves isOpen at 0.
    // A plain file is read from the file system even where a resource
    // archive would serve the path.
    enum class Source { kResource, kPlainFile };
    explicit CCsvFile(const std::string& path, Source source = Source::kResource);
    ~CCsvFile();
    CCsvFile(const CCsvFile&) = delete;
    CCsvFile& operator=(const CCsvFile&) = delete;

    // Passes over count lines, each up to and including its line feed.
    void SkipLines(int count);
    // -1 at the end of the file (row left as it was); otherwise 0, with row
    // holding the fields of the next line of at most 1023 bytes. A longer line
    // is cut on a character boundary and goes on as the next row.
    int ReadRow(std::vector<std::string>& row);
    // A field as a 32-bit integer: an optional sign and decimal digits only.
    // Throws boost::bad_lexical_cast otherwise.
    static std::int32_t ParseInt(const std::string& field);
    // ParseInt for a field of the row last read; a field that is not a number
    // ends the program with a message naming the file, the line and the field.
    std::int32_t ParseIntOrExit(const std::string& field) const;

    // The line number of the row last read, from 1; the pieces of a line cut
    // at 1023 bytes all have that line's number.
    int LineNumber() const { return lineNumber; }
    // Whether the row last read is a piece of a line longer than 1023 bytes.
    bool RowIsPieceOfLongLine() const { return rowIsPiece; }
    // Whether the line of the row last read holds a zero byte; the row ends
    // before it.
    bool RowHeldZeroByte() const { return rowHeldZero; }

    int handle = 0;
    int isOpen = 0;
    std::string path;

private:
    int lineNumber = 0;
    bool rowIsPiece = false;
    bool rowHeldZero = false;
};
