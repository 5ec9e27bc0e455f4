#pragma once
// An environment variable set (or removed, for nullptr) while the object
// lives; the old value comes back afterwards.
#include <cstdlib>
#include <optional>
#include <string>

#include "shell/os/os.h"

class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        os::SetEnvironmentValue(name, value);
    }
    ~ScopedEnvironment() { os::SetEnvironmentValue(name_, old_ ? old_->c_str() : nullptr); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};
