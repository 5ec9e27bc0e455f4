#pragma once
// What a test cannot check where it runs, and why: each answers with the
// reason to skip, or nothing when the test can run.
#include <optional>
#include <string>

#ifdef _WIN32
#include <chrono>
#include <cstdlib>
#include <thread>
#else
#include <unistd.h>
#endif

// Taking a write permission away stops this process from writing.
inline std::optional<std::string> WhyPermissionsDoNotBind() {
#ifdef _WIN32
    return std::string("Windows has no POSIX permissions on files and folders");
#else
    if (geteuid() == 0) return std::string("permissions do not bind the superuser");
    return std::nullopt;
#endif
}

// Symbolic links and POSIX permission bits of files can be made and read.
inline std::optional<std::string> WhyNoPosixFileModes() {
#ifdef _WIN32
    return std::string("Windows has no symbolic links for every user and no POSIX file modes");
#else
    return std::nullopt;
#endif
}

// The pictures folder comes from xdg-user-dir and HOME.
inline std::optional<std::string> WhyNoXdgPicturesFolder() {
#ifdef _WIN32
    return std::string("Windows names the pictures folder by its known folder, not xdg-user-dir or HOME");
#else
    return std::nullopt;
#endif
}

// The user's data folder comes from XDG_DATA_HOME or HOME.
inline std::optional<std::string> WhyNoXdgDataFolder() {
#ifdef _WIN32
    return std::string("Windows keeps the user's data under %APPDATA%, not XDG_DATA_HOME or HOME");
#else
    return std::nullopt;
#endif
}

// Two file names that differ only in case name two files.
inline std::optional<std::string> WhyNamesDoNotDifferInCase() {
#ifdef _WIN32
    return std::string("Windows file names that differ only in case name the same file");
#else
    return std::nullopt;
#endif
}

// The working folder of a running process can be removed.
inline std::optional<std::string> WhyWorkingFolderStays() {
#ifdef _WIN32
    return std::string("Windows does not remove the working folder of a running process");
#else
    return std::nullopt;
#endif
}

// Ends the process with a failing status after the seconds, so that a
// program under test that runs on is not waited for for ever.
inline void EndProcessAfter(unsigned seconds) {
#ifdef _WIN32
    std::thread([seconds] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        std::_Exit(14);
    }).detach();
#else
    alarm(seconds);
#endif
}
