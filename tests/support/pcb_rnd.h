#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_bytes.h"

namespace kavrel::test {

// pcb-rnd, an independent reader of the netlist formats, run in batch mode.
inline bool HasPcbRnd() {
    return std::system("command -v pcb-rnd >/dev/null 2>&1") == 0;
}

struct PcbRndReading {
    std::vector<std::string> conns;     // " conn NET REF PIN" lines of its tEDAx output, sorted
    std::vector<std::string> problems;  // its E: and W: lines, but the complaints about footprints
    std::string log;
};

// Runs the action lines `actions` (which read the input file) in `folder`, then has pcb-rnd
// save the netlist it understood as tEDAx. pcb-rnd always exits with 0, so its messages and
// output are what tell. Footprints are not the document's business: complaints that they cannot
// be found or are missing are left out of `problems`.
inline PcbRndReading ReadWithPcbRnd(const std::filesystem::path& folder,
                                    const std::string& actions) {
    WriteBytes(folder / "actions.txt", actions + "SaveTedax(netlist, out.tdx)\n");
    const std::string command =
        "cd '" + folder.string() +
        "' && HOME=. timeout 120 pcb-rnd --gui batch <actions.txt >log.txt 2>&1";
    PcbRndReading reading;
    if (std::system(command.c_str()) != 0) {
        reading.problems.push_back("pcb-rnd did not run: " + command);
        return reading;
    }
    reading.log = ReadBytes(folder / "log.txt");
    static const std::regex footprint(
        R"(can't open .* for reading|Footprint import|[Nn]o footprint specified|with no footprint)");
    std::istringstream log(reading.log);
    for (std::string line; std::getline(log, line);) {
        if ((line.starts_with("E:") || line.starts_with("W:")) &&
            !std::regex_search(line, footprint)) {
            reading.problems.push_back(line);
        }
    }
    std::istringstream out(ReadBytes(folder / "out.tdx"));
    for (std::string line; std::getline(out, line);) {
        if (line.starts_with(" conn ")) {
            reading.conns.push_back(line);
        }
    }
    std::sort(reading.conns.begin(), reading.conns.end());
    return reading;
}

}  // namespace kavrel::test
