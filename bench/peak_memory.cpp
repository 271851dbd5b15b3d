#include "peak_memory.h"

#include <fstream>
#include <string>

namespace kavrel::bench {

namespace {

// A field of /proc/self/status in bytes ("VmHWM:  1234 kB").
int64_t StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field + ":")) {
            return std::stoll(line.substr(field.size() + 1)) * 1024;
        }
    }
    return 0;
}

}  // namespace

PeakMemory::PeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";  // resets VmHWM to VmRSS
    start_ = StatusBytes("VmRSS");
}

int64_t PeakMemory::Rise() const {
    return StatusBytes("VmHWM") - start_;
}

int64_t PeakMemory::InUse() const {
    return StatusBytes("VmRSS") - start_;
}

}  // namespace kavrel::bench
