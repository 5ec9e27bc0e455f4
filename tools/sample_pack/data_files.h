#pragma once
// The card master file and the supply database of the sample pack, written
// as the tool reads them: Shift-JIS (CP932) text with CR LF line ends.
#include <string>

// UTF-8 to CP932; throws when a character has no CP932 form.
std::string ToCp932(const std::string& utf8);

void WriteCardMaster(const std::string& path);
void WriteSupplyDataBase(const std::string& path);
