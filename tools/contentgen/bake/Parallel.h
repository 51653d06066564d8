#pragma once
// Runs independent jobs on all cores. The generator must finish on a 2-core machine in well
// under a minute, and rendering sprites and encoding pages are independent of each other.

#include <cstddef>
#include <functional>

namespace contentgen::bake {

// Calls job(i) for every i in [0, count) on up to hardware_concurrency threads and waits.
// The first exception thrown by a job is rethrown here after every thread has stopped.
void ParallelFor(size_t count, const std::function<void(size_t)>& job);

}  // namespace contentgen::bake
