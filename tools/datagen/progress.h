#pragma once
// Progress lines, each with the seconds since the build started.
#include <chrono>
#include <mutex>
#include <ostream>
#include <string>

namespace pluvo::datagen {

class Progress {
 public:
  explicit Progress(std::ostream* out) : out_(out), start_(std::chrono::steady_clock::now()) {}
  void Say(const std::string& line);
  double Seconds() const;

 private:
  std::ostream* out_;
  std::chrono::steady_clock::time_point start_;
  std::mutex mutex_;
};

}  // namespace pluvo::datagen
