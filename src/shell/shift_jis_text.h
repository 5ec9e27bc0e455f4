#pragma once
// The program's own texts: written as UTF-8 in the sources, used as
// Shift-JIS (CP932) bytes like every other string in the program.
#include <string>

// The CP932 bytes of the UTF-8 text (not null). Each distinct text is
// converted on its first use and kept until the process ends, so the
// reference stays valid for the whole run. Any thread may call it. Text that
// CP932 cannot hold, or that is not UTF-8, is a fault in the program: the
// text goes to stderr and the process aborts.
const std::string& ShiftJis(const char* utf8);

// The same bytes, for a printf-style format. The attribute lets the compiler
// check the arguments against the UTF-8 literal; the conversion keeps every
// directive as written, because every byte of a double-byte character or a
// half-width katakana is 0x40 or above, never a '%'.
const char* ShiftJisFormat(const char* utf8) __attribute__((format_arg(1)));
