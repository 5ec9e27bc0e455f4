#pragma once
// A fresh empty folder under the system's temporary directory, removed with
// everything in it when the object goes, read-only parts included.
#include <string>

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }
    // Writes the bytes to the file, relative to the folder, making its folders.
    void WriteFile(const std::string& relativePath, const std::string& bytes) const;
    // The file's bytes; empty when it cannot be read.
    std::string ReadFile(const std::string& relativePath) const;
    bool Exists(const std::string& relativePath) const;

private:
    std::string path_;
};
