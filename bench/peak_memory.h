#pragma once

#include <cstdint>

namespace kavrel::bench {

// The process's peak resident memory, from a starting point: Linux keeps the high-water mark
// (VmHWM) and lets a process reset it, so one step's peak can be measured in a running program.
class PeakMemory {
  public:
    // Resets the high-water mark to the memory in use now.
    PeakMemory();

    // How far the peak rose above the memory in use at the start, in bytes.
    int64_t Rise() const;

    // The memory in use now above the start, in bytes.
    int64_t InUse() const;

  private:
    int64_t start_ = 0;
};

}  // namespace kavrel::bench
