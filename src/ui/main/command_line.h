#pragma once

#include <string>
#include <vector>

namespace kavrel {

// What `kavrel [OPTION] [FILE]` asks for. The toolkit's own options (-platform, -style, ...) are
// taken out before the arguments get here.
struct CommandLine {
    enum class Action { Run, Help, Version, Error };

    Action action = Action::Run;
    std::u16string file;            // a project file to open or a .NET file to import; may be empty
    std::u16string screenshotPath;  // --screenshot PATH: save a picture of the window and end
    std::u16string error;           // Action::Error: what is wrong, for the terminal
};

// Reads the arguments after the program name. --help (-h) and --version win over everything
// else, wherever they stand; "--" ends the options.
//   ParseCommandLine({u"board.KVR"})        -> Run, file "board.KVR"
//   ParseCommandLine({u"a.KVR", u"b.KVR"})  -> Error (one file at a time)
CommandLine ParseCommandLine(const std::vector<std::u16string>& arguments);

// The text of --help, lines ended by "\n".
std::u16string CommandLineHelp();

// True when `path` names a netlist to import rather than a project file: its extension is .NET
// in any case.
bool IsNetlistPath(std::u16string_view path);

}  // namespace kavrel
