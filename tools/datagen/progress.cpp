/*
 * Writes time-stamped lines under a mutex, so concurrent callers cannot mix their text; a null
 * stream turns output off.
 */
#include "progress.h"

#include <cstdio>

namespace pluvo::datagen {

double Progress::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void Progress::Say(const std::string& line) {
  if (!out_) return;
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "[%5.1f s] ", Seconds());
  std::lock_guard lock(mutex_);
  *out_ << stamp << line << std::endl;
}

}  // namespace pluvo::datagen
