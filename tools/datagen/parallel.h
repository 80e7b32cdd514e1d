#pragma once
// Work split over a few threads; the first exception a worker throws is
// rethrown in the caller once all have stopped.
#include <cstdint>
#include <functional>
#include <vector>

namespace pluvo::datagen {

// Runs body(begin, end) over [0, n) in up to threads contiguous chunks.
void ParallelFor(int64_t n, int threads, const std::function<void(int64_t, int64_t)>& body);

// Runs the tasks on up to threads threads.
void RunTasks(const std::vector<std::function<void()>>& tasks, int threads);

}  // namespace pluvo::datagen
