/*
 * Runs a measurement in a child process and collects what it reports and what it cost. RunForked
 * forks; the child runs the work and writes its ChildReport down a pipe as text made by Encode,
 * and the parent reads all of it, parses it with Decode, then reaps the child. RunProgram forks
 * and execs a program with extra environment entries and keeps only the cost. Reap fills both
 * kinds of run with exit status, CPU time and peak memory from wait4.
 */
#include "figures_child.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

void WriteAll(int descriptor, const std::string& text) {
    for (size_t written = 0; written < text.size();) {
        const ssize_t step = write(descriptor, text.data() + written, text.size() - written);
        // A failed write stops silently; the text then lacks its closing "end", so the parent's
        // Decode rejects it.
        if (step <= 0) return;
        written += static_cast<size_t>(step);
    }
}

std::string ReadAll(int descriptor) {
    std::string text;
    char buffer[4096];
    // Reads until end of file, which comes when the child's write end closes as it exits.
    for (ssize_t step; (step = read(descriptor, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(step));
    return text;
}

// Waits for the child and fills in its status, CPU time and peak memory.
void Reap(pid_t child, ChildRun& run) {
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return;
    // A failed decode stays a failure; a signal or a non-zero exit status also fails the run.
    run.ok = run.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec * 1e-6 + usage.ru_stime.tv_sec +
                     usage.ru_stime.tv_usec * 1e-6;
    // On Linux ru_maxrss is in KiB, so dividing by 1024 gives MiB.
    run.peakMiB = usage.ru_maxrss / 1024.0;
}

// The report as text: the renderer on the first line, then the values.
std::string Encode(const ChildReport& report) {
    std::ostringstream text;
    // 17 significant digits let each double come back unchanged from the text.
    text.precision(17);
    // "-" keeps the first line non-empty for an empty renderer; Decode turns it back into an empty
    // string.
    text << (report.renderer.empty() ? "-" : report.renderer) << '\n';
    for (double value : report.values) text << value << ' ';
    text << "end\n";
    return text.str();
}

bool Decode(const std::string& text, ChildRun& run) {
    std::istringstream input(text);
    if (!std::getline(input, run.renderer)) return false;
    if (run.renderer == "-") run.renderer.clear();
    std::string word;
    while (input >> word) {
        if (word == "end") return true;
        run.values.push_back(std::strtod(word.c_str(), nullptr));
    }
    // Text without "end" means the child stopped writing early.
    return false;
}

}  // namespace

ChildRun RunForked(const std::function<ChildReport()>& work) {
    ChildRun run;
    int channel[2];
    if (pipe(channel) != 0) return run;
    // Flushing first keeps the child, which flushes before _exit, from writing the parent's
    // buffered output a second time.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return run;
    if (child == 0) {
        close(channel[0]);
        WriteAll(channel[1], Encode(work()));
        std::fflush(nullptr);
        _exit(0);
    }
    // With the parent's write end closed, ReadAll sees end of file once the child exits. Reading
    // before Reap keeps a child with a long report from blocking on a full pipe.
    close(channel[1]);
    run.ok = Decode(ReadAll(channel[0]), run);
    close(channel[0]);
    Reap(child, run);
    return run;
}

ChildRun RunProgram(const std::vector<std::string>& arguments,
                    const std::vector<std::string>& assignments) {
    ChildRun run;
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return run;
    if (child == 0) {
        for (const std::string& assignment : assignments)
            putenv(const_cast<char*>(assignment.c_str()));
        execv(argv[0], argv.data());
        std::perror(argv[0]);
        _exit(127);
    }
    // No report is expected here, so only Reap's exit check can fail the run.
    run.ok = true;
    Reap(child, run);
    return run;
}
