#pragma once
// The key table as text: the key list of --help and the README's key table.
#include <string>

// The "Keys" sections of --help: the main screen's keys, then the picker's
// and the name field's, in columns for help2man, wrapped within 79 columns.
std::string KeyListForUsage();

// The README's key table in Markdown: a header and a row per help line of
// the main screen, with the buttons that do the same.
std::string KeyTableMarkdown();
