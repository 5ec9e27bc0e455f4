#pragma once
// The key text that the archive seeds are written with and the archive
// fuzz target reads with.
const char kArchiveSeedKey[] = "fuzzkey";
