#pragma once
// Runs one of the program's commands inside the test process, as the shell
// would start it, and keeps what it wrote.
#include <string>
#include <vector>

// The argument vector of a command: argv[0], then the arguments, owned here.
class CommandArguments {
public:
    CommandArguments(const std::string& argv0, const std::vector<std::string>& arguments);
    CommandArguments(const CommandArguments&) = delete;
    CommandArguments& operator=(const CommandArguments&) = delete;
    int argc() const { return static_cast<int>(pointers_.size()) - 1; }
    // Ends with a null pointer, as a C argument vector does.
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> words_;
    std::vector<char*> pointers_;
};

struct CommandResult {
    int status;
    std::string out;  // standard output
    std::string err;  // standard error
};

using CommandFunction = int (*)(int argc, char** argv);

// Runs command(argc, argv) and captures its standard output and standard
// error. A command that ends the process needs EXPECT_EXIT and
// CommandArguments instead.
CommandResult RunCommand(CommandFunction command, const std::string& argv0,
                         const std::vector<std::string>& arguments);
