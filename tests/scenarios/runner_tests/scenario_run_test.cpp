/*
 * Runs whole scenario scripts through the headless mode and checks the pass and fail counts and
 * the printed report. The ScenarioRun fixture writes each script to a file in a temporary folder,
 * runs it with RunScenarioFile and keeps the output. At builds the "  path:line: " prefix that a
 * failure line carries. Several tests show that a failing case leaves the later cases running.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "scenarios/runner/scenario_files.h"
#include "scenarios/runner/scenario_mode.h"
#include "support/temp_folder.h"

namespace kavrel::scenario {
namespace {

// Runs a scenario text headless from a file in a temporary folder and keeps what was printed.
class ScenarioRun : public ::testing::Test {
  protected:
    RunTotals Run(const std::string& script) {
        // Binary mode passes the script's LF line ends to the file unchanged. The temporary stream
        // is closed at the end of this statement, before RunScenarioFile opens the file.
        std::ofstream(path_, std::ios::binary) << script;
        std::ostringstream out;
        const auto mode = MakeHeadlessMode();
        const RunTotals totals = RunScenarioFile(path_, *mode, out);
        output_ = out.str();
        return totals;
    }

    // The report line of a failure at `line`.
    std::string At(int line) const { return "  " + path_ + ":" + std::to_string(line) + ": "; }

    test::TempFolder folder_;
    // Declared after folder_, so the folder is initialised first and the path can be built from
    // it.
    std::string path_ = (folder_ / "test.scenario").string();
    std::string output_;
};

TEST_F(ScenarioRun, ReportsEachCaseWithFileLineExpectedAndFound) {
    const RunTotals totals =
        Run("case passes\n"                     // 1
            "expect-caption formMain Kavrel\n"  // 2
            "expect-var ShowMode 1\n"           // 3
            "case wrong caption\n"              // 4
            "expect-caption cmdNetAdd wrong\n"  // 5
            "expect-var ShowMode 7\n"           // 6: never reached
            "case syntax\n"                     // 7
            "frobnicate\n"                      // 8
            "case still runs\n"                 // 9
            "expect-selected lstChip 0\n");     // 10
    EXPECT_EQ(totals.passed, 1);
    EXPECT_EQ(totals.failed, 3);
    EXPECT_NE(output_.find("ok passes\n"), std::string::npos) << output_;
    EXPECT_NE(output_.find("FAIL wrong caption\n" + At(5) +
                           "caption of cmdNetAdd: expected \"wrong\", found "
                           "\"ネット名を追加登録\"\n"),
              std::string::npos)
        << output_;
    EXPECT_NE(
        output_.find("FAIL syntax\n" + At(8) + "syntax error: unknown command \"frobnicate\""),
        std::string::npos)
        << output_;
    EXPECT_NE(output_.find("FAIL still runs\n" + At(10) +
                           "selected rows of lstChip: expected 0, found none"),
              std::string::npos)
        << output_;
    EXPECT_EQ(TotalsLine(totals), "1 passed, 3 failed");
}

TEST_F(ScenarioRun, NamesBadControlsAndValuesInsteadOfCrashing) {
    const RunTotals totals =
        Run("case no such control\n"              // 1
            "press cmdNothing\n"                  // 2
            "case wrong kind\n"                   // 3
            "type lstChip abc\n"                  // 4
            "case row outside the list\n"         // 5
            "click lstChip 3\n"                   // 6
            "case not a number\n"                 // 7
            "expect-count lstNet x\n"             // 8
            "case closed window\n"                // 9
            "expect-text formText.txtNet \"\"\n"  // 10
            "case bad key\n"                      // 11
            "key txtNetAdd Tab\n");               // 12
    // Each of the six cases fails with a message that names the bad control, value, window or key,
    // and the run goes on to the next case.
    EXPECT_EQ(totals.failed, 6);
    EXPECT_NE(output_.find(At(2) + "no control cmdNothing"), std::string::npos) << output_;
    EXPECT_NE(output_.find(At(4) + "lstChip is not a text box"), std::string::npos) << output_;
    EXPECT_NE(output_.find(At(6) + "row 3 is not in lstChip, which has 1 rows"), std::string::npos)
        << output_;
    EXPECT_NE(output_.find(At(8) + "the count must be a whole number"), std::string::npos)
        << output_;
    EXPECT_NE(output_.find(At(10) + "formText is not open"), std::string::npos) << output_;
    EXPECT_NE(output_.find(At(12) + "a key is Enter, Up or Down"), std::string::npos) << output_;
}

TEST_F(ScenarioRun, WritesAndChecksFilesInTheCaseFolders) {
    // Block lines lose their leading blanks, and the quoted "" line becomes an empty line, so the
    // expected bytes end with two CR LF pairs. write-bytes and expect-bytes with no byte words
    // write and expect no bytes. write-program-file puts its file under program-folder, not in the
    // case folder, as expect-no-file help.txt checks.
    const RunTotals totals =
        Run("case files\n"
            "write-file sub/a.txt\n"
            "  あ,b\n"
            "  \"\"\n"
            "end\n"
            "expect-bytes sub/a.txt 82A0 2C 62 0D0A 0D 0A\n"
            "expect-file sub/a.txt\n"
            "  あ,b\n"
            "  \"\"\n"
            "end\n"
            "write-bytes e.KVR\n"
            "expect-bytes e.KVR\n"
            "write-program-file help.txt\n"
            "  x\n"
            "end\n"
            "expect-bytes program-folder/help.txt 78 0D 0A\n"
            "expect-no-file help.txt\n"
            "case fresh folders\n"  // 18
            "expect-no-file sub/a.txt\n"
            "expect-no-file program-folder/help.txt\n"
            "case wrong bytes\n"  // 21
            "write-bytes b.bin 41 42\n"
            "expect-bytes b.bin 41 43\n"  // 23
            "case wrong lines\n"          // 24
            "write-bytes c.txt 61 0D 0A 62\n"
            "expect-file c.txt\n"  // 26
            "  a\n"
            "  b\n"
            "end\n");
    // The first two cases pass, and the second shows that each case starts with fresh folders.
    // c.txt ends without CR LF, so expect-file fails and reports its last line with the no-CR-LF
    // mark.
    EXPECT_EQ(totals.passed, 2) << output_;
    EXPECT_EQ(totals.failed, 2);
    EXPECT_NE(output_.find(At(23) + "bytes of b.bin:\n    expected 41 43\n    found    41 42"),
              std::string::npos)
        << output_;
    EXPECT_NE(output_.find(At(26) + "file c.txt: expected these lines"), std::string::npos)
        << output_;
    EXPECT_NE(output_.find("\"b (no CR LF after it)\""), std::string::npos) << output_;
}

TEST_F(ScenarioRun, LoadsADocumentAndStartsEachCaseWithAnEmptyOne) {
    const RunTotals totals =
        Run("case load\n"
            "load-doc\n"
            "  GND\n"
            "  U1,1,GND,2,\n"
            "end\n"
            "expect-doc\n"
            "  GND\n"
            "  U1,1,GND,2,\n"
            "end\n"
            "expect-current lstChip 0\n"
            "expect-current lstNet 0\n"
            "expect-text txtFreePin 1\n"
            "expect-var ProjectFileName \"\"\n"
            "case empty again\n"
            "expect-doc\n"
            "  \"\"\n"
            "end\n");
    // Each case starts from an empty document, so after the first case loads one, expect-doc with
    // a single "" line passes in the second.
    EXPECT_EQ(totals.passed, 2) << output_;
    EXPECT_EQ(totals.failed, 0);
}

TEST_F(ScenarioRun, MessageBoxesMustBeAnsweredAndChecked) {
    const std::string document =
        "load-doc\n"
        "  GND\n"
        "end\n";
    const RunTotals totals =
        Run("case unanswered question\n"   // 1
            + document +                   // 2-4
            "press mnFileNew\n"            // 5
            "case unchecked message\n"     // 6
            + document +                   // 7-9
            "answer No\n"                  // 10
            "press mnFileNew\n"            // 11
            "case answered and checked\n"  // 12
            + document +
            "answer No\n"
            "press mnFileNew\n"
            "expect-msg データの新規作成 現在のデータを保存しますか？ YesNoCancel\n"
            "expect-no-msg\n"
            "expect-doc\n"
            "  \"\"\n"
            "end\n"
            "case wrong message expected\n"  // 22
            + document +
            "answer Cancel\n"
            "press mnFileNew\n"
            "expect-msg データの新規作成 現在のデータを保存しますか？ YesNo\n");  // 29
    EXPECT_EQ(totals.passed, 1) << output_;
    EXPECT_EQ(totals.failed, 3);
    EXPECT_NE(output_.find(At(5) + "no answer queued for the message box \"データの新規作成\": "
                                   "\"現在のデータを保存しますか？\""),
              std::string::npos)
        << output_;
    EXPECT_NE(output_.find(At(6) + "the case ended with a message box not checked by "
                                   "expect-msg: title \"データの新規作成\""),
              std::string::npos)
        << output_;
    EXPECT_NE(output_.find(At(29) + "message box:\n    expected title"), std::string::npos)
        << output_;
    EXPECT_NE(output_.find("buttons YesNoCancel, default Yes"), std::string::npos) << output_;
}

TEST_F(ScenarioRun, TheMainWindowTakesNoInputWhileAChildWindowIsOpen) {
    const RunTotals totals =
        Run("case blocked\n"                 // 1
            "press mnHelpVersion\n"          // 2
            "expect-window frmAbout open\n"  // 3
            "press cmdChipNoneSelect\n"      // 4
            "case free again\n"              // 5
            "press mnHelpVersion\n"
            "expect-focus frmAbout.cmdOK\n"
            "close frmAbout\n"
            "expect-window frmAbout closed\n"
            "expect-focus lstChip\n"
            "click lstChip 0\n"
            "expect-selected lstChip 0\n"
            "case closing a closed window\n"  // 13
            "close frmAbout\n");              // 14
    EXPECT_EQ(totals.passed, 1) << output_;
    EXPECT_NE(output_.find(At(4) + "formMain takes no input while frmAbout is open"),
              std::string::npos)
        << output_;
    EXPECT_NE(output_.find(At(14) + "frmAbout is not open"), std::string::npos) << output_;
}

}  // namespace
}  // namespace kavrel::scenario
