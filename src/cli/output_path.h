#pragma once

#include <string>
#include <string_view>

namespace kavrel {

// The file a command writes: `output` when given; else standard output ("-") for input read from
// standard input; else the input's path with its extension replaced by `extension`
// (board.KVR gives board.NET, a name without one gets it appended).
std::string OutputPathFor(std::string_view input, std::string_view output,
                          std::string_view extension);

}  // namespace kavrel
