/*
 * Runs work on threads created for each call and joined before it returns. ParallelFor fixes the
 * ranges in advance, while RunTasks lets idle workers claim the next task. An exception doesn't
 * stop the other workers.
 */
#include "parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace pluvo::datagen {

namespace {

class FirstError {
 public:
  // Must be called inside a catch block, where current_exception() is set; later errors are
  // dropped.
  void Capture() {
    std::lock_guard lock(mutex_);
    if (!error_) error_ = std::current_exception();
  }
  // Reads without the lock, so call it only after the workers are joined.
  void Rethrow() {
    if (error_) std::rethrow_exception(error_);
  }

 private:
  std::mutex mutex_;
  std::exception_ptr error_;
};

}  // namespace

void ParallelFor(int64_t n, int threads, const std::function<void(int64_t, int64_t)>& body) {
  const int64_t workers = std::clamp<int64_t>(threads, 1, std::max<int64_t>(n, 1));
  FirstError error;
  std::vector<std::thread> pool;
  for (int64_t t = 0; t < workers; ++t) {
    // Ten items on three workers give [0, 3), [3, 6) and [6, 10). With n = 0 the body still runs
    // once, on an empty range.
    const int64_t begin = n * t / workers, end = n * (t + 1) / workers;
    pool.emplace_back([&, begin, end] {
      try {
        body(begin, end);
      } catch (...) {
        error.Capture();
      }
    });
  }
  for (std::thread& th : pool) th.join();
  error.Rethrow();
}

void RunTasks(const std::vector<std::function<void()>>& tasks, int threads) {
  std::atomic<size_t> next{0};
  FirstError error;
  std::vector<std::thread> pool;
  const size_t workers = std::clamp<size_t>(static_cast<size_t>(std::max(threads, 1)), 1,
                                            std::max<size_t>(tasks.size(), 1));
  for (size_t t = 0; t < workers; ++t) {
    pool.emplace_back([&] {
      // The atomic increment hands each index to one worker only.
      for (size_t i = next++; i < tasks.size(); i = next++) {
        try {
          tasks[i]();
        } catch (...) {
          error.Capture();
        }
      }
    });
  }
  for (std::thread& th : pool) th.join();
  error.Rethrow();
}

}  // namespace pluvo::datagen
