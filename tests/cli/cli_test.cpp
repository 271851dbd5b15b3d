// kavrel-cli against the window: the same files byte for byte, the same findings, the same
// messages, and the documented exit statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "cli_runner.h"
#include "model/unicode.h"
#include "support/main_window_fixture.h"
#include "ui/check/frm_net_check.h"
#include "ui/text_view/form_text.h"

namespace kavrel::test {
namespace {

// Each test copies these fixtures into its own temp folder, so the originals stay available for
// comparing bytes.
const std::filesystem::path kFixtures = std::filesystem::path(KAVREL_TEST_DATA_DIR) / "cli";

// Drops every CR, so window texts with CRLF breaks compare with the CLI's LF output.
std::string WithLineFeeds(std::u16string_view text) {
    std::string lines;
    for (const char c : Utf16ToUtf8(text)) {
        if (c != '\r') {
            lines += c;
        }
    }
    return lines;
}

class CliTest : public MainWindowFixture {
  protected:
    // The window is shown and every fixture is copied into folder_, so the window and kavrel-cli
    // work on the same files.
    CliTest() {
        form.Show();
        for (const auto& entry : std::filesystem::directory_iterator(kFixtures)) {
            std::filesystem::copy(entry.path(), folder_ / entry.path().filename().string());
        }
    }

    std::filesystem::path In(std::string_view name) const { return folder_ / name; }
    std::u16string Text(std::string_view name) const { return folder_.Text(name); }
    CliRun Run(const std::vector<std::string>& args, std::string_view input = {}) const {
        return RunKavrelCli(args, folder_.path(), input);
    }

    // The window's import of `netlist`, saved with Save As to `project`: the file's bytes.
    std::string WindowImport(std::string_view netlist, std::string_view project, bool sort) {
        // The box is toggled only for an unsorted run, so it is expected ticked on entry, and it
        // stays unticked afterwards.
        if (!sort) {
            form.chkNetSort.UserToggle();
        }
        WindowImport(netlist);
        // Save As takes the queued path, and the bytes returned are the ones the window wrote
        // there.
        platform.QueueFileChoice(Text(project));
        form.mnFileSaveAs.UserChoose();
        return ReadBytes(In(project));
    }

    // The window's export of the open document: Yes to the question about unassigned pins, the
    // renaming question answered `rename`, the form chosen, saved as `netlist`.
    // The sort box is set before: ticking it sorts the nets at once.
    void WindowExport(bool rename, bool onePerLine, std::string_view netlist) {
        // Answers are queued in the order the export asks: unassigned pins first, then renaming.
        platform.QueueAnswer(MessageResult::Yes);
        platform.QueueAnswer(rename ? MessageResult::Yes : MessageResult::No);
        form.mnFileExport.UserChoose();
        // The export opens formText as a child window. A failed ASSERT here ends only this helper,
        // not the calling test.
        auto* text = dynamic_cast<FormText*>(form.ChildWindow(u"formText"));
        ASSERT_NE(text, nullptr);
        ASSERT_TRUE(text->IsShown());
        if (onePerLine) {
            text->optWriteMode(1).UserChoose();
        }
        platform.QueueFileChoice(Text(netlist));
        text->cmdSave.UserPress();
        // The window is still shown after Save only when the save failed: a message was shown and
        // the window stayed open. Cancel closes it so the next case starts clean.
        if (text->IsShown()) {
            text->cmdCancel.UserPress();  // the save was refused
        }
    }

    void WindowImport(std::string_view netlist) {
        AnswerSaveQuestion();
        platform.QueueFileChoice(Text(netlist));
        form.mnFileImport.UserChoose();
    }

    void WindowOpen(std::string_view project) {
        AnswerSaveQuestion();
        platform.QueueFileChoice(Text(project));
        form.mnFileOpen.UserChoose();
    }

    // No to the question before a document is replaced.
    void AnswerSaveQuestion() {
        // Only a non-empty document asks the question. An answer queued for an empty one would be
        // left over and given to a later question.
        if (!document.IsEmpty()) {
            platform.QueueAnswer(MessageResult::No);
        }
    }

    // The lines ネット　チェック shows for the open document, as kavrel-cli writes them for
    // `file`: "file: warning: message".
    std::vector<std::string> WindowFindings(std::string_view file) {
        // Command8 opens the net check. With no findings only a message appears and frmNetCheck is
        // not shown.
        form.Command8.UserPress();
        std::vector<std::string> lines;
        auto* window = dynamic_cast<FrmNetCheck*>(form.ChildWindow(u"frmNetCheck"));
        if (window == nullptr || !window->IsShown()) {
            return lines;  // no findings: only the message
        }
        for (const Finding& finding : window->Findings()) {
            const std::string line = WithLineFeeds(FindingLine(finding));
            // Each window line must begin with its severity label. The label is replaced by the
            // CLI's severity key to give the CLI's "file: key: message" form.
            const std::string label = Utf16ToUtf8(SeverityLabel(finding.Severity())) + ": ";
            EXPECT_EQ(line.substr(0, label.size()), label);
            lines.push_back(std::string(file) + ": " +
                            std::string(SeverityKey(finding.Severity())) + ": " +
                            line.substr(label.size()));
        }
        std::u16string shown = window->txtFindings.Text();
        // The text box holds one line per finding plus one more, counted by LF.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), u'\n'),
                  static_cast<std::ptrdiff_t>(lines.size() + 1));
        window->cmdClose.UserPress();
        return lines;
    }

    // The message the window shows for the file it cannot open, with LF line breaks.
    std::string WindowOpenMessage(std::string_view project) {
        const size_t before = platform.Messages().size();
        WindowOpen(project);
        // Exactly one new message must appear: the one for the file the window cannot open.
        EXPECT_EQ(platform.Messages().size(), before + 1);
        return platform.Messages().empty()
                   ? std::string()
                   : WithLineFeeds(platform.Messages().back().request.prompt);
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        size_t start = 0;
        // Splits on LF. A last piece without an LF is not returned and fails the check below.
        // Empty text gives no lines and passes.
        for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        EXPECT_EQ(start, text.size()) << "the output ends with a line feed";
        return lines;
    }

    TempFolder folder_;
};

TEST_F(CliTest, ExportWritesWhatTheExportWindowSaves) {
    struct Case {
        bool rename;
        bool sort;
        bool onePerLine;
        std::vector<std::string> options;
    };
    // Each case sets the sort box and answers the window's questions to match its CLI options,
    // given in varied orders.
    const std::vector<Case> cases = {
        {false, true, false, {}},
        {false, true, true, {"--one-net-per-line"}},
        {true, true, false, {"--rename-auto"}},
        {true, false, true, {"--rename-auto", "--no-sort", "--one-net-per-line"}},
        {true, true, true, {"--one-net-per-line", "--rename-auto"}},
    };
    std::string plain;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.options));
        // The box is set before the open, since ticking it sorts the open document at once.
        form.chkNetSort.SetValue(c.sort ? 1 : 0);
        WindowOpen("board.KVR");  // afresh: the renaming changes the window's document
        WindowExport(c.rename, c.onePerLine, "window.NET");
        const std::string net = ReadBytes(In("window.NET"));
        const std::string ncp = ReadBytes(In("window.NCP"));
        // The no-option case is kept for the final run without -o.
        if (c.options.empty()) {
            plain = net;
        }
        ASSERT_FALSE(net.empty());
        ASSERT_FALSE(ncp.empty());

        std::vector<std::string> args = {"export", "board.KVR", "-o", "cli.NET"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun run = Run(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(ReadBytes(In("cli.NET")), net);
        EXPECT_EQ(ReadBytes(In("cli.NCP")), ncp);

        // "-" for both means the project comes from standard input and the netlist goes to
        // standard output. Only the netlist bytes are compared there.
        args[1] = "-";
        args[3] = "-";
        const CliRun piped = Run(args, ReadBytes(In("board.KVR")));
        EXPECT_EQ(piped.status, 0) << piped.err;
        EXPECT_EQ(piped.out, net);
    }
    // Without -o the files go beside the project; the project itself is only read.
    EXPECT_EQ(Run({"export", "board.KVR"}).status, 0);
    // The default options must give the same netlist as the no-option case.
    EXPECT_EQ(ReadBytes(In("board.NET")), plain);
    EXPECT_EQ(ReadBytes(In("board.KVR")), ReadBytes(kFixtures / "board.KVR"));
}

TEST_F(CliTest, ExportRefusesANameAsTheWindowDoes) {
    // brackets.KVR holds a name the export refuses. The window's message must name U[1], and no
    // file may be written.
    WindowOpen("brackets.KVR");
    WindowExport(false, false, "window.NET");
    ASSERT_FALSE(platform.Messages().empty());
    const std::string message = WithLineFeeds(platform.Messages().back().request.prompt);
    EXPECT_NE(message.find("U[1]"), std::string::npos) << message;
    EXPECT_FALSE(std::filesystem::exists(In("window.NET")));

    const CliRun run = Run({"export", "brackets.KVR", "-o", In("window.NET").string()});
    // The CLI exits with status 2 and prints the window's message as its one error line. It writes
    // neither the -o file nor a netlist beside the project.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "kavrel-cli: " + message + "\n");
    EXPECT_FALSE(std::filesystem::exists(In("window.NET")));
    EXPECT_FALSE(std::filesystem::exists(In("brackets.NET")));
}

TEST_F(CliTest, ImportWritesWhatTheWindowSaves) {
    std::string sorted;
    for (const bool sort : {true, false}) {
        SCOPED_TRACE(sort ? "sorted" : "file order");
        // The sorted run comes first, so `sorted` is set before the final run without -o compares
        // against it.
        const std::string window = WindowImport("board.NET", "window.KVR", sort);
        if (sort) {
            sorted = window;
        }
        std::vector<std::string> args = {"import", "board.NET", "-o", "cli.KVR"};
        if (!sort) {
            args.push_back("--no-sort");
        }
        const CliRun run = Run(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(ReadBytes(In("cli.KVR")), window);
        // Standard input to standard output gives the same bytes.
        args[1] = "-";
        args[3] = "-";
        const CliRun piped = Run(args, ReadBytes(In("board.NET")));
        EXPECT_EQ(piped.status, 0) << piped.err;
        EXPECT_EQ(piped.out, window);
    }
    // Without -o the project goes beside the netlist.
    EXPECT_EQ(Run({"import", "board.NET"}).status, 0);
    EXPECT_EQ(ReadBytes(In("board.KVR")), sorted);
}

TEST_F(CliTest, CheckListsTheFindingsOfTheWindow) {
    // The CLI's lines for each file must equal the window's findings, reformatted by
    // WindowFindings, in order.
    for (const char* file : {"board.KVR", "errors.KVR", "sound.KVR"}) {
        SCOPED_TRACE(file);
        WindowOpen(file);
        const CliRun run = Run({"check", file});
        EXPECT_EQ(Lines(run.out), WindowFindings(file));
        EXPECT_EQ(run.err, "");
    }
    // A netlist is checked as the window's import leaves it.
    WindowImport("board.NET");
    const std::vector<std::string> window = WindowFindings("board.NET");
    EXPECT_FALSE(window.empty());
    EXPECT_EQ(Lines(Run({"check", "board.NET"}).out), window);
    // Standard input is a netlist when its first line holds a "[".
    std::vector<std::string> piped = window;
    for (std::string& line : piped) {
        // The CLI names standard input "-", so the file-name prefix is replaced.
        line.replace(0, std::string("board.NET").size(), "-");
    }
    EXPECT_EQ(Lines(Run({"check", "-"}, ReadBytes(In("board.NET"))).out), piped);
}

TEST_F(CliTest, CheckExitStatusIsTheWorstOfItsFiles) {
    struct Case {
        std::vector<std::string> files;
        int status;
    };
    // The status is the worst over all files: 0 when clean, 1 for warnings or info only, 2 for
    // errors, and 3 for an unreadable file, which outranks errors.
    const std::vector<Case> cases = {
        {{"sound.KVR"}, 0},
        {{"board.KVR"}, 1},   // warnings and info
        {{"errors.KVR"}, 2},  // errors
        {{"sound.KVR", "errors.KVR", "board.KVR"}, 2},
        {{"errors.KVR", "missing.KVR", "sound.KVR"}, 3},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"check"};
        args.insert(args.end(), c.files.begin(), c.files.end());
        EXPECT_EQ(Run(args).status, c.status) << c.files.front() << " ...";
    }
    // A clean file prints nothing.
    EXPECT_EQ(Run({"check", "sound.KVR"}).out, "");
}

TEST_F(CliTest, UnreadableFilesAreReportedAsTheWindowReportsThem) {
    // The open dialog offers only files that exist; a missing one gets the reader's message.
    const CliRun missing = Run({"check", "missing.KVR", "sound.KVR"});
    EXPECT_EQ(missing.status, 3);
    // The message names the file and then gives the system's reason.
    EXPECT_EQ(missing.err,
              "kavrel-cli: ファイル「missing.KVR」を読み込めません。\n"
              "ファイルを開けません（No such file or directory）。\n");
    // A folder named like a project cannot be read as one. Like empty.KVR, it must get exactly the
    // window's own open message.
    std::filesystem::create_directory(In("folder.KVR"));
    for (const char* file : {"empty.KVR", "folder.KVR"}) {
        SCOPED_TRACE(file);
        const std::string path = In(file).string();
        const CliRun run = Run({"check", path});
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(run.err, "kavrel-cli: " + WindowOpenMessage(file) + "\n");
    }
    // A malformed netlist: the window's import message, with its line.
    WindowImport("bad.NET");
    ASSERT_FALSE(platform.Messages().empty());
    const std::string message = WithLineFeeds(platform.Messages().back().request.prompt);
    EXPECT_NE(message.find("2行目"), std::string::npos) << message;
    for (const char* command : {"check", "import"}) {
        const CliRun run = Run({command, In("bad.NET").string()});
        EXPECT_EQ(run.status, 3) << command;
        EXPECT_EQ(run.err, "kavrel-cli: " + message + "\n") << command;
    }
    EXPECT_FALSE(std::filesystem::exists(In("bad.KVR")));
}

TEST_F(CliTest, CheckWritesOneJsonDocumentForTools) {
    const CliRun sound = Run({"check", "--format", "json", "sound.KVR"});
    EXPECT_EQ(sound.status, 0);
    // Output is one JSON document: per-file counts and findings, then totals that include the
    // count of unreadable files.
    EXPECT_EQ(sound.out,
              "{\"files\":[\n{\"file\":\"sound.KVR\",\"errors\":0,\"warnings\":0,\"info\":0,"
              "\"findings\":[]}],\n\"errors\":0,\"warnings\":0,\"info\":0,\"unreadable\":0}\n");
    const CliRun run = Run({"check", "--format", "json", "errors.KVR", "missing.KVR"});
    EXPECT_EQ(run.status, 3);
    // err stays empty, because the read error goes into the JSON as readError.
    EXPECT_EQ(run.err, "");
    for (const char* piece :
         {"{\"severity\":\"error\",\"kind\":\"unknown-net\",\"message\":"
          "\"部品「U1」のピン「2」のネット"
          "「XX」は登録されていません。\",\"net\":\"XX\",\"chip\":\"U1\",\"pin\":\"2\"}",
          "{\"file\":\"missing.KVR\",\"readError\":\"ファイル「missing.KVR」を読み込めません。\\n",
          "\"unreadable\":1}\n"}) {
        EXPECT_NE(run.out.find(piece), std::string::npos) << piece << "\nin\n" << run.out;
    }
}

TEST_F(CliTest, WrongCallsGetAOneLineUsageError) {
    // board.NCP exists so that exporting it to board.NET would put its NC pin file over board.NCP,
    // its own input.
    std::filesystem::copy(In("board.KVR"), In("board.NCP"));
    const std::vector<std::vector<std::string>> calls = {
        {},
        {"check"},
        {"frobnicate", "a.KVR"},
        {"check", "--format", "xml", "sound.KVR"},
        {"import"},
        {"import", "board.NET", "--bogus"},
        {"import", "board.NET", "-o", "board.NET"},  // never over its input
        {"export", "board.KVR", "-o", "board.KVR"},
        {"export", "board.NCP", "-o", "board.NET"},  // nor its NC pin file
        {"export", "--rename", "board.KVR"},
    };
    for (const auto& call : calls) {
        const CliRun run = Run(call);
        // Every wrong call must give usage status 64, nothing on standard output, and one
        // "kavrel-cli: " line on standard error.
        EXPECT_EQ(run.status, 64) << (call.empty() ? "" : call.front());
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("kavrel-cli: ", 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // No refused call may change the copied fixtures.
    EXPECT_EQ(ReadBytes(In("board.NET")), ReadBytes(kFixtures / "board.NET"));
    EXPECT_EQ(ReadBytes(In("board.KVR")), ReadBytes(kFixtures / "board.KVR"));
}

TEST_F(CliTest, HelpAndVersion) {
    const CliRun version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "kavrel-cli 1.0.4\n");
    // The printed version line is CliVersionText with a line feed added.
    EXPECT_EQ(CliVersionText(), "kavrel-cli 1.0.4");
    const CliRun help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* word : {"export", "import", "check", "Usage"}) {
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
    }
}

}  // namespace
}  // namespace kavrel::test
