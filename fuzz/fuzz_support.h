#pragma once
// What the fuzz targets share: a scratch working folder for the files they
// feed to the loaders, and the check that stops a run when an invariant fails.
#include <cstddef>
#include <cstdint>
#include <string>

// Thrown by ErrorExit in the fuzz build instead of ending the process, so
// that a damaged file the loaders refuse ends one input, not the run.
struct ProgramEnded {
    std::string message;
};

// Makes a fresh folder under the temporary directory the working directory
// until the process ends; only the first call does anything. Corpus and
// artifact paths given to a fuzz target must therefore be absolute.
void EnterScratchFolder();
// Writes the bytes to the path relative to the working directory, making
// its folders.
void WriteScratchFile(const std::string& path, const void* bytes, size_t size);
// Aborts with the message when the condition does not hold, so that the
// fuzzer keeps the input.
void Check(bool condition, const char* message);
