#pragma once
#include <string>

namespace pluvo::datagen {

// The MD5 checksum of a file in hexadecimal, empty when it cannot be read.
std::string Md5OfFile(const std::string& path);

}  // namespace pluvo::datagen
