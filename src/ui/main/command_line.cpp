/*
 * Turns the program's arguments into a CommandLine in two passes. The first scans up to "--" for
 * --help, -h or --version and returns at once. The second collects the --screenshot path and the
 * single file, and fails on an unknown option, an empty name or a second file. CommandLineHelp
 * gives the usage text, and IsNetlistPath tells an import path from a project path by its
 * extension alone.
 */
#include "ui/main/command_line.h"

#include <string_view>

namespace kavrel {

namespace {

// Only A to Z are folded, so the extension test ignores case just for ASCII letters, and
// full-width letters never match.
char16_t AsciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

CommandLine Failure(std::u16string error) {
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = std::move(error);
    return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::u16string>& arguments) {
    bool optionsEnded = false;
    for (const std::u16string& argument : arguments) {
        // The first pass stops at "--", so "--help" standing after it is not a request; the second
        // pass takes it as the file.
        if (argument == u"--") {
            break;
        }
        if (argument == u"--help" || argument == u"-h") {
            return CommandLine{CommandLine::Action::Help, {}, {}, {}};
        }
        if (argument == u"--version") {
            return CommandLine{CommandLine::Action::Version, {}, {}, {}};
        }
    }
    CommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::u16string& argument = arguments[i];
        if (!optionsEnded && argument == u"--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == u"--screenshot") {
            // {u"--screenshot"} alone fails here; in {u"--screenshot", u"a.png"} the ++i below
            // also steps past "a.png", so it is never taken as the file.
            if (i + 1 >= arguments.size()) {
                return Failure(u"--screenshot needs the path of the picture to write");
            }
            line.screenshotPath = arguments[++i];
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == u'-') {
            return Failure(u"unknown option " + argument);
        } else if (argument.empty()) {
            return Failure(u"an empty file name");
        } else if (!line.file.empty()) {
            return Failure(u"only one file can be opened at a time");
        } else {
            line.file = argument;
        }
    }
    return line;
}

std::u16string CommandLineHelp() {
    return u"Usage: kavrel [FILE]\n"
           u"Kavrel: 配線リスト（ネットリスト）を手で作成します。\n"
           u"Write a wiring list (netlist) by hand.\n"
           u"\n"
           u"  FILE               a project file (.KVR) to open, or a netlist (.NET) to import\n"
           u"  --screenshot PNG   show the window, save a picture of it as PNG and end\n"
           u"  --help             print this help and end\n"
           u"  --version          print the version and end\n";
}

bool IsNetlistPath(std::u16string_view path) {
    constexpr std::u16string_view kNetlistExtension = u".net";
    // A path shorter than ".net" cannot end in it, and the check keeps the subtraction below from
    // wrapping.
    if (path.size() < kNetlistExtension.size()) {
        return false;
    }
    // Only the last four characters count: "board.NET" gives ".NET", which folds to ".net" and
    // matches, while "x.netlist" fails.
    const std::u16string_view tail = path.substr(path.size() - kNetlistExtension.size());
    for (size_t i = 0; i < tail.size(); ++i) {
        if (AsciiLower(tail[i]) != kNetlistExtension[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace kavrel
