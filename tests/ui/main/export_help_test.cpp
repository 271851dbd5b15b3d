#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/unicode.h"
#include "ui/controls/scripted_platform.h"
#include "ui/main/form_main.h"

namespace kavrel {
namespace {

class ExportHelpTest : public ::testing::Test {
  protected:
    ExportHelpTest() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kavrel-program-XXXXXX").string();
        programFolder_ = ::mkdtemp(pattern.data());
        platform.SetProgramFolder(Utf8ToUtf16(programFolder_.string()));
        form.Show();
    }
    ~ExportHelpTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(programFolder_, ignored);
    }

    std::filesystem::path programFolder_;
    Document document;
    ScriptedPlatform platform;
    FormMain form{document, platform};
};

TEST_F(ExportHelpTest, HelpOpensTheFileInTheProgramFolderOnlyWhenItIsThere) {
    form.mnHelpIndex.UserChoose();
    EXPECT_TRUE(platform.ShellOpens().empty());

    std::filesystem::create_directory(programFolder_ / "help.txt");  // not a file
    form.mnHelpIndex.UserChoose();
    EXPECT_TRUE(platform.ShellOpens().empty());
    std::filesystem::remove(programFolder_ / "help.txt");

    std::ofstream(programFolder_ / "help.txt") << "help";
    form.mnHelpIndex.UserChoose();
    ASSERT_EQ(platform.ShellOpens().size(), 1u);
    EXPECT_EQ(platform.ShellOpens()[0], Utf8ToUtf16((programFolder_ / "help.txt").string()));
    EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(ExportHelpTest, NumberingSkipsANameTakenByANumberReadApproximately) {
    // 2^53 + 1 reads as 2^53, so the first free number would give this very name again.
    document.Nets = {{u"N9007199254740993", false}, {u"A-1", false}, {u"B-1", false}};
    document.Chips = {{u"U1", {{u"1", u"A-1"}, {u"2", u"B-1"}}, false}};
    form.chkNetSort.SetValue(0);
    platform.QueueAnswer(MessageResult::Yes);
    form.mnFileExport.UserChoose();
    ASSERT_EQ(document.NetCount(), 3);
    EXPECT_EQ(document.Nets[1].Name, u"N9007199254740994");
    EXPECT_EQ(document.Nets[2].Name, u"N9007199254740995");
    EXPECT_FALSE(document.Nets[1].AutoNamed);
    EXPECT_FALSE(document.Nets[2].AutoNamed);
}

}  // namespace
}  // namespace kavrel
