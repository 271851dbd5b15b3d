/*
 * Checks two main-window commands against a program folder set to a temporary folder. The help
 * command opens help.txt through the shell only when it exists as a file. The export gives nets
 * new N-numbered names and skips a number whose name an existing net already has.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/unicode.h"
#include "support/file_bytes.h"
#include "support/main_window_fixture.h"
#include "support/temp_folder.h"

namespace kavrel::test {
namespace {

class ExportHelpTest : public MainWindowFixture {
  protected:
    ExportHelpTest() {
        // Points the program folder at the temporary folder, where each test creates or leaves out
        // help.txt.
        platform.SetProgramFolder(Utf8ToUtf16(programFolder_.path().string()));
        form.Show();
    }

    TempFolder programFolder_;
};

TEST_F(ExportHelpTest, HelpOpensTheFileInTheProgramFolderOnlyWhenItIsThere) {
    form.mnHelpIndex.UserChoose();
    EXPECT_TRUE(platform.ShellOpens().empty());

    // A folder named help.txt must not be opened.
    std::filesystem::create_directory(programFolder_ / "help.txt");  // not a file
    form.mnHelpIndex.UserChoose();
    EXPECT_TRUE(platform.ShellOpens().empty());
    std::filesystem::remove(programFolder_ / "help.txt");

    WriteBytes(programFolder_ / "help.txt", "help");
    form.mnHelpIndex.UserChoose();
    ASSERT_EQ(platform.ShellOpens().size(), 1u);
    EXPECT_EQ(platform.ShellOpens()[0], programFolder_.Text("help.txt"));
    EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(ExportHelpTest, NumberingSkipsANameTakenByANumberReadApproximately) {
    // 2^53 + 1 reads as 2^53, so the first free number would give this very name again.
    document.Nets = {{u"N9007199254740993", false}, {u"A-1", false}, {u"B-1", false}};
    document.Chips = {{u"U1", {{u"1", u"A-1"}, {u"2", u"B-1"}}, false}};
    form.chkNetSort.SetValue(0);
    // Answering Yes to the export's question lets the renaming go ahead.
    platform.QueueAnswer(MessageResult::Yes);
    form.mnFileExport.UserChoose();
    ASSERT_EQ(document.NetCount(), 3);
    // The two other nets get 9007199254740994 and 9007199254740995, so neither repeats the
    // existing name.
    EXPECT_EQ(document.Nets[1].Name, u"N9007199254740994");
    EXPECT_EQ(document.Nets[2].Name, u"N9007199254740995");
    // The new names are kept as fixed names, not marked as automatic.
    EXPECT_FALSE(document.Nets[1].AutoNamed);
    EXPECT_FALSE(document.Nets[2].AutoNamed);
}

}  // namespace
}  // namespace kavrel::test
