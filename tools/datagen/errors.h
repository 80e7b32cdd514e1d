#pragma once
// The one error the data tool reports: a message that names the file and
// what is wrong with it, or the variable and the sources looked for.
#include <stdexcept>
#include <string>

namespace pluvo::datagen {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace pluvo::datagen
