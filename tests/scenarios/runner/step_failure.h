#pragma once

#include <stdexcept>
#include <string>

namespace kavrel::scenario {

// Thrown by a step that does not hold (or cannot run); the case fails at that step's line with
// what() as the reason.
class StepFailure : public std::runtime_error {
  public:
    explicit StepFailure(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace kavrel::scenario
