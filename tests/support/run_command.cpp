/*
 * Builds a C-style argument vector owned by CommandArguments and runs a command function inside
 * the test process while gtest captures its standard output and standard error.
 */
#include "run_command.h"

#include <gtest/gtest.h>

CommandArguments::CommandArguments(const std::string& argv0,
                                   const std::vector<std::string>& arguments)
    : words_{argv0} {
    words_.insert(words_.end(), arguments.begin(), arguments.end());
    // These pointers stay valid because words_ is complete and never grows after this loop; argc
    // counts them without the trailing null.
    for (std::string& word : words_) pointers_.push_back(word.data());
    pointers_.push_back(nullptr);
}

CommandResult RunCommand(CommandFunction command, const std::string& argv0,
                         const std::vector<std::string>& arguments) {
    CommandArguments words(argv0, arguments);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = command(words.argc(), words.argv());
    CommandResult result{status, testing::internal::GetCapturedStdout(), ""};
    // Stdout is collected before stderr, so both captures started above are ended.
    result.err = testing::internal::GetCapturedStderr();
    return result;
}
