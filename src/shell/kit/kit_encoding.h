#pragma once
// Conversions between Shift-JIS (CP932), the program's text, and UTF-8 or
// Unicode code points, the text of the window system and the fonts.
#include <optional>
#include <string>
#include <vector>

namespace kit {

bool IsCp932LeadByte(unsigned char byte);
// The bytes of the character that starts at text[at]: 2 for a lead byte with
// a byte after it, else 1 (a lead byte at the very end stands alone).
size_t Cp932CharacterWidth(const std::string& text, size_t at);
// Unconvertible bytes become U+FFFD.
std::u32string Cp932ToCodePoints(const std::string& text);
std::string Cp932ToUtf8(const std::string& text);
// Characters that CP932 cannot hold are dropped.
std::string Utf8ToCp932(const std::string& text);
// The whole text in CP932, or nothing when a character has no CP932 form or
// the bytes are not UTF-8. Opens its own converter, so any thread may call it.
std::optional<std::string> Utf8ToCp932Exactly(const std::string& text);
// The length of the longest prefix of at most maxBytes bytes that does not
// split a double-byte character.
size_t Cp932PrefixLength(const std::string& text, size_t maxBytes);

}  // namespace kit
