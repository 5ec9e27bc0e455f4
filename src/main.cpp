/*
 * Rebuilds a null-terminated argv from the platform's argument list; the pointers stay valid
 * because arguments outlives the call.
 */
#include <string>
#include <vector>

#include "app/command_line.h"
#include "shell/os/os.h"

int main(int argc, char** argv) {
    os::ConnectToTerminal();
    std::vector<std::string> arguments = os::ProgramArguments(argc, argv);
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    return RunCommandLine(static_cast<int>(arguments.size()), pointers.data());
}
