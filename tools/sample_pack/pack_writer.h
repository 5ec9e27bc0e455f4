#pragma once
#include <string>

// Writes the whole sample pack into directory, creating its folders; the
// font file is copied into the pack and draws all text of the pictures.
void WritePack(const std::string& directory, const std::string& fontPath);
