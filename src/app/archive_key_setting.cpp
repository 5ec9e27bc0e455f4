/*
 * Gives the archive key text: the value of BWK_ARCHIVE_KEY when set and non-empty, else the
 * built-in default.
 */
#include "app/archive_key_setting.h"

#include <cstdlib>

const char kArchiveKeyVariable[] = "BWK_ARCHIVE_KEY";

namespace {
const char kDefaultArchiveKey[] = "tandrivelko";
}

std::string ArchiveKeySetting() {
    const char* value = std::getenv(kArchiveKeyVariable);
    return value && *value ? value : kDefaultArchiveKey;
}
