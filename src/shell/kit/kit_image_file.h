#pragma once
// Pictures out of the kit: the pixels of a drawable image as a PNG file.
#include <optional>
#include <string>

namespace kit {

// The bytes of a PNG file of a drawable image's pixels, alpha included.
// Nothing when the image is unknown or cannot be drawn into, or when the
// encoding fails. The draw target stays as it was.
std::optional<std::string> EncodeImagePng(int image);

}  // namespace kit
