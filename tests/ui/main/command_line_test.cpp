// The command line of kavrel: what it asks for, and which files are netlists to import.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/unicode.h"
#include "ui/main/command_line.h"

namespace kavrel::test {
namespace {

using Action = CommandLine::Action;

// Each case feeds one argument list through ParseCommandLine and checks the action, the file and
// the screenshot path, and that an error text is present exactly when the action is Error.
TEST(CommandLine, ReadsTheFileTheOptionsAndRefusesWhatItCannotDo) {
    struct Case {
        std::vector<std::u16string> arguments;
        Action action;
        std::u16string file;
        std::u16string screenshot;
    };
    // The cases refuse two files, a --screenshot with no path after it, an unknown option on its
    // own and an empty argument, while "--help" after "--" is taken as a file name.
    const Case cases[] = {
        {{}, Action::Run, u"", u""},
        {{u"board.KVR"}, Action::Run, u"board.KVR", u""},
        {{u"/a b/基板.kvr"}, Action::Run, u"/a b/基板.kvr", u""},
        {{u"board.KVR", u"--screenshot", u"shot.png"}, Action::Run, u"board.KVR", u"shot.png"},
        // Help and version win wherever they stand, also after a mistake.
        {{u"board.KVR", u"--help"}, Action::Help, u"", u""},
        {{u"-h"}, Action::Help, u"", u""},
        {{u"--bogus", u"--version"}, Action::Version, u"", u""},
        // After "--" a name that starts with "-" is a file.
        {{u"--", u"-odd.KVR"}, Action::Run, u"-odd.KVR", u""},
        {{u"--", u"--help"}, Action::Run, u"--help", u""},
        {{u"--bogus"}, Action::Error, u"", u""},
        {{u"a.KVR", u"b.KVR"}, Action::Error, u"", u""},
        {{u"--screenshot"}, Action::Error, u"", u""},
        {{u""}, Action::Error, u"", u""},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::u16string& argument : c.arguments) {
            shown += " [" + Utf16ToUtf8(argument) + "]";
        }
        // Each argument is shown in brackets, so an empty argument appears as "[]" and spaces
        // inside a path stay visible in a failure message.
        SCOPED_TRACE(shown);
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.file, c.file);
        EXPECT_EQ(line.screenshotPath, c.screenshot);
        EXPECT_EQ(line.error.empty(), c.action != Action::Error);
    }
}

// Only a final ".net" extension in any letter case counts, so "NET" with no dot, "a.NETS" and
// "a.NET.KVR" are not netlists, and neither is an empty path.
TEST(CommandLine, NetlistsAreTheNetFilesInAnyCase) {
    for (const char16_t* path : {u"a.NET", u"/x/b.net", u"c.Net"}) {
        EXPECT_TRUE(IsNetlistPath(path)) << Utf16ToUtf8(path);
    }
    for (const char16_t* path : {u"a.KVR", u"a.NET.KVR", u"NET", u"a.NETS", u""}) {
        EXPECT_FALSE(IsNetlistPath(path)) << Utf16ToUtf8(path);
    }
}

}  // namespace
}  // namespace kavrel::test
