#pragma once

namespace kavrel {

// How the netlist text and the NC pin record are laid out: the DK standard form wraps long records
// after a ",", the other form writes every record on one line.
enum class NetlistForm { DkStandard, OneNetPerLine };

}  // namespace kavrel
