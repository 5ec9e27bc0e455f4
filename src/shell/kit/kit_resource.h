#pragma once
// Where a resource path is found: the one place that turns a relative
// resource path into bytes. Archives plug in here.
#include <optional>
#include <string>
#include <vector>

namespace kit {

// The whole contents of the resource, or nothing when it cannot be read.
std::optional<std::vector<unsigned char>> ReadResource(const std::string& path);
// The contents of the plain file at path, never of an archive member.
std::optional<std::vector<unsigned char>> ReadPlainFile(const std::string& path);
// The resource's size, -1 when it does not exist.
long long ResourceSize(const std::string& path);

}  // namespace kit
