#pragma once
// Runs each measurement in a child process of its own, so that it starts
// clean and its CPU time and peak memory are its alone.
#include <functional>
#include <string>
#include <vector>

// What a child said and what it cost.
struct ChildRun {
    bool ok = false;             // ended with status 0 and said its values
    std::string renderer;        // the renderer the child drew with, if it said
    std::vector<double> values;  // the child's own figures
    double cpuSeconds = 0.0;     // user and system time from wait4
    double peakMiB = 0.0;        // peak resident memory (ru_maxrss)
};

// What work in a forked child reports to the parent.
struct ChildReport {
    std::string renderer;
    std::vector<double> values;
};

// Runs work in a forked child; call it before anything opens a window.
ChildRun RunForked(const std::function<ChildReport()>& work);

// Runs a program with the arguments (the first names the program) and the
// environment plus the assignments ("NAME=value").
ChildRun RunProgram(const std::vector<std::string>& arguments,
                    const std::vector<std::string>& assignments);
