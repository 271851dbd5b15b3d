#pragma once

#include <istream>
#include <ostream>

namespace kavrel {

// Where kavrel-cli reads "-" from and writes its results and messages to.
struct CliStreams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// Exit status of kavrel-cli.
enum class CliStatus : int {
    Ok = 0,
    Warnings = 1,    // check: warnings, no errors
    Errors = 2,      // check: errors; export/import: a name the file cannot hold
    FileFailed = 3,  // a file could not be read or written
    Usage = 64,      // a wrong call
};

}  // namespace kavrel
