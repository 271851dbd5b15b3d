#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "model/document.h"
#include "textout/netlist_form.h"

namespace kavrel {

// The record of the NC pin file: "NC[chip-pin,...]" listing, in chip order then pin order, every
// pin that is unconnected (empty NetName) or on the net "NC". Wrapped like the netlist records in
// the DK standard form, one line otherwise. The text ends with "]": the CR LF that ends the file
// is added by the writer. Empty when there is no such pin, and then no file is written.
std::optional<std::u16string> BuildNcpText(const Document& document, NetlistForm form);

// The NC pin file beside a netlist file: the path up to the last "." of its file name, then
// ".NCP" (board.NET -> board.NCP, board -> board.NCP). A "." in a folder name is not an extension
// and does not count (/a.b/board -> /a.b/board.NCP). A file name that starts with its only "."
// keeps everything before that "." (/a/.NET -> /a/.NCP).
std::filesystem::path NcpFileName(const std::filesystem::path& netFile);

}  // namespace kavrel
