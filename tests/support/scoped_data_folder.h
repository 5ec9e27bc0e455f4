#pragma once
// A fresh folder that is the working directory while the object lives, for
// tests of code that reads and writes files by relative path. The folder and
// everything in it are removed afterwards and the old working directory is
// restored.
#include <string>

class ScopedDataFolder {
public:
    ScopedDataFolder();
    ~ScopedDataFolder();
    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

    const std::string& Path() const { return path_; }
    // Writes the bytes to the file, relative to the folder, making its folders.
    void WriteFile(const std::string& relativePath, const std::string& bytes) const;
    // The file's bytes; empty when it cannot be read.
    std::string ReadFile(const std::string& relativePath) const;
    bool Exists(const std::string& relativePath) const;

private:
    std::string path_;
    std::string previousDirectory_;
};
