// Expectations on what the program did beyond its windows: message boxes, file dialogs, files,
// the document and the window state.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <variant>

#include "files/cp932.h"
#include "files/project_file_writer.h"
#include "model/unicode.h"
#include "scenarios/runner/case_execution.h"
#include "scenarios/runner/script_words.h"
#include "scenarios/runner/step_failure.h"
#include "scenarios/runner/step_values.h"

namespace kavrel::scenario {

namespace {

// Reports the effective default, the same value ExpectMsg compares, so the expected and found
// lines read alike.
std::string DescribeMessage(const MessageBoxRequest& request) {
    return "title " + QuotedForReport(request.title) + ", prompt " +
           QuotedForReport(request.prompt) + ", buttons " + ButtonsName(request.buttons) +
           ", default " + ButtonName(request.EffectiveDefault());
}

// The flags appear only when set, so two requests that differ in one flag show it on one line and
// not on the other.
std::string DescribeDialog(const FileDialogRequest& request) {
    std::string text = request.mode == FileDialogMode::Open ? "open" : "save";
    text += " " + QuotedForReport(request.title) + " " + QuotedForReport(request.filter) + " " +
            QuotedForReport(request.defaultExtension);
    if (request.mustExist) {
        text += " must-exist";
    }
    if (request.askOverwrite) {
        text += " ask-overwrite";
    }
    text += " initial=" + QuotedForReport(request.initialName);
    return text;
}

// The file's bytes; throws when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path) {
    // With the error code is_regular_file does not throw; a failed query reads as no regular file,
    // and so does a folder.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        throw StepFailure("there is no file " + path.string());
    }
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only badbit counts as a failed read; an empty file gives an empty string.
    if (in.bad()) {
        throw StepFailure("cannot read the file " + path.string());
    }
    return bytes;
}

}  // namespace

// Words are title, prompt, buttons and an optional default=BUTTON, and the step needs at least
// three. One unchecked message box is taken from the scripted platform whether or not it then
// matches.
void CaseExecution::ExpectMsg(const ScenarioStep& step) {
    MessageBoxRequest expected;
    expected.title = step.args[0];
    expected.prompt = step.args[1];
    expected.buttons = ParseButtons(step.args[2]);
    MessageResult expectedDefault = expected.EffectiveDefault();  // the first button of the set
    // Only exactly four words bring in a default; with three the set's own default stays.
    if (step.args.size() == 4) {
        const std::u16string& word = step.args[3];
        // substr does not throw on a shorter word, so "default" alone simply fails the comparison.
        if (word.substr(0, 8) != u"default=") {
            throw StepFailure("the fourth word of expect-msg is default=BUTTON");
        }
        expectedDefault = ParseButton(word.substr(8));
    }
    expected.defaultButton = expectedDefault;
    const std::optional<MessageRecord> found = program_.scripted().TakeUncheckedMessage();
    if (!found) {
        throw StepFailure("expected a message box (" + DescribeMessage(expected) + "), found none");
    }
    const MessageBoxRequest& request = found->request;
    // The found box is compared by its effective default too, so a box that sets no default
    // matches when its set's default equals the expected one.
    if (request.title != expected.title || request.prompt != expected.prompt ||
        request.buttons != expected.buttons || request.EffectiveDefault() != expectedDefault) {
        throw StepFailure("message box:\n    expected " + DescribeMessage(expected) +
                          "\n    found    " + DescribeMessage(request));
    }
}

// Like ExpectMsg, but the prompt only has to contain the fragment and the default button is not
// compared; an empty fragment matches any prompt.
void CaseExecution::ExpectMsgContains(const ScenarioStep& step) {
    const std::u16string& title = step.args[0];
    const std::u16string& fragment = step.args[1];
    const MessageButtons buttons = ParseButtons(step.args[2]);
    const std::optional<MessageRecord> found = program_.scripted().TakeUncheckedMessage();
    const std::string expected = "title " + QuotedForReport(title) + ", prompt containing " +
                                 QuotedForReport(fragment) + ", buttons " + ButtonsName(buttons);
    if (!found) {
        throw StepFailure("expected a message box (" + expected + "), found none");
    }
    const MessageBoxRequest& request = found->request;
    if (request.title != title || request.prompt.find(fragment) == std::u16string::npos ||
        request.buttons != buttons) {
        throw StepFailure("message box:\n    expected " + expected + "\n    found    " +
                          DescribeMessage(request));
    }
}

void CaseExecution::ExpectNoMsg(const ScenarioStep&) {
    ScriptedPlatform& scripted = program_.scripted();
    if (scripted.UncheckedMessageCount() > 0) {
        // The dereference relies on the count check above.
        const MessageRecord message = *scripted.TakeUncheckedMessage();
        throw StepFailure("expected no unchecked message box, found " +
                          DescribeMessage(message.request));
    }
}

// Words are open or save, title, filter and default extension, then flags in any order. An absent
// flag means the found request must have it unset too.
void CaseExecution::ExpectDialog(const ScenarioStep& step) {
    FileDialogRequest expected;
    expected.mode =
        ParseChoice(step.args[0], u"open", u"save") ? FileDialogMode::Open : FileDialogMode::Save;
    expected.title = step.args[1];
    expected.filter = step.args[2];
    expected.defaultExtension = step.args[3];
    std::optional<std::u16string> initial;
    // A repeated initial= keeps the last one, and initial= with nothing after it expects an empty
    // name.
    for (size_t i = 4; i < step.args.size(); ++i) {
        const std::u16string& word = step.args[i];
        if (word == u"must-exist") {
            expected.mustExist = true;
        } else if (word == u"ask-overwrite") {
            expected.askOverwrite = true;
        } else if (word.substr(0, 8) == u"initial=") {
            initial = word.substr(8);
        } else {
            throw StepFailure(
                "expect-dialog takes must-exist, ask-overwrite and initial=NAME, "
                "not " +
                QuotedForReport(word));
        }
    }
    const std::optional<FileDialogRecord> found = program_.scripted().TakeUncheckedDialog();
    if (!found) {
        throw StepFailure("expected a file dialog (" + DescribeDialog(expected) + "), found none");
    }
    const FileDialogRequest& request = found->request;
    // Without initial=NAME the initial name is not checked. A relative NAME is taken in the
    // working folder, as the paths the dialogs return are full paths.
    bool initialMatches = true;
    if (initial) {
        expected.initialName = *initial;
        // For example initial=net.kvp matches "net.kvp" or the full path of net.kvp in the working
        // folder. An empty NAME is compared only as written, since resolving it would give the
        // working folder itself.
        initialMatches =
            request.initialName == *initial ||
            (!initial->empty() && request.initialName == folders_.ResolveText(*initial));
    } else {
        // Copying the found name keeps the initial name from showing as a difference in a failure
        // report.
        expected.initialName = request.initialName;
    }
    if (request.mode != expected.mode || request.title != expected.title ||
        request.filter != expected.filter ||
        request.defaultExtension != expected.defaultExtension ||
        request.mustExist != expected.mustExist || request.askOverwrite != expected.askOverwrite ||
        !initialMatches) {
        throw StepFailure("file dialog:\n    expected " + DescribeDialog(expected) +
                          "\n    found    " + DescribeDialog(request));
    }
}

// Reads the file at the resolved path and decodes it as code page 932, then hands the text and the
// step's block to ExpectCrLfLines. An undecodable file fails with the offset of the bad byte and
// the whole file in hex.
void CaseExecution::ExpectFile(const ScenarioStep& step) {
    const std::filesystem::path path = folders_.Resolve(step.args[0]);
    const std::string bytes = ReadBytes(path);
    auto decoded = DecodeCp932(bytes);
    if (const auto* bad = std::get_if<Cp932Invalid>(&decoded)) {
        throw StepFailure("the file " + Utf16ToUtf8(step.args[0]) +
                          " is not code page 932 text at byte " + std::to_string(bad->offset) +
                          ": " + HexText(bytes));
    }
    ExpectCrLfLines("file " + Utf16ToUtf8(step.args[0]), step.block,
                    std::get<std::u16string>(decoded));
}

void CaseExecution::ExpectBytes(const ScenarioStep& step) {
    // The words after the path, from index 1, give the expected bytes.
    const std::string expected = ParseHexBytes(step.args, 1);
    const std::string found = ReadBytes(folders_.Resolve(step.args[0]));
    // The comparison is exact, so an extra trailing byte such as a final line break also fails.
    if (found != expected) {
        throw StepFailure("bytes of " + Utf16ToUtf8(step.args[0]) + ":\n    expected " +
                          HexText(expected) + "\n    found    " + HexText(found));
    }
}

void CaseExecution::ExpectNoFile(const ScenarioStep& step) {
    std::error_code error;
    const std::filesystem::path path = folders_.Resolve(step.args[0]);
    // symlink_status looks at the entry itself, so a dangling link or a folder of that name fails
    // the step as well.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        throw StepFailure("expected no file " + Utf16ToUtf8(step.args[0]) + ", but there is one");
    }
}

void CaseExecution::ExpectDoc(const ScenarioStep& step) {
    // The document is turned into project-file text in memory and compared with the block,
    // whatever has been saved on disk.
    ExpectCrLfLines("document", step.block, ProjectFileText(program_.document()));
}

void CaseExecution::ExpectAutonamed(const ScenarioStep& step) {
    std::vector<std::u16string> expected;
    // "none" as the only word expects no auto-named nets.
    if (!(step.args.size() == 1 && step.args[0] == u"none")) {
        expected = step.args;
    }
    std::vector<std::u16string> found;
    for (const Net& net : program_.document().Nets) {
        if (net.AutoNamed) {
            found.push_back(net.Name);
        }
    }
    // Both lists are sorted, so the order of the words and of the nets does not matter, but a
    // repeated name must appear as often in both.
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    if (found != expected) {
        throw StepFailure("nets with AutoNamed set: expected" + DescribeLines(expected) +
                          "\n    found" + DescribeLines(found));
    }
}

// Reads one of six named formMain variables as text and compares it with the expected word.
// Numbers are printed in decimal, so -1 compares as "-1".
void CaseExecution::ExpectVar(const ScenarioStep& step) {
    const std::u16string& name = step.args[0];
    std::u16string expected = step.args[1];
    FormMain& formMain = program_.formMain();
    std::u16string found;
    const auto number = [](int16_t value) { return Utf8ToUtf16(std::to_string(value)); };
    if (name == u"LastJumpIndex") {
        found = number(formMain.LastJumpIndex);
    } else if (name == u"ShowMode") {
        found = number(formMain.ShowMode);
    } else if (name == u"PrevNetIndex") {
        found = number(formMain.PrevNetIndex);
    } else if (name == u"LastAddedNetName") {
        found = formMain.LastAddedNetName;
    } else if (name == u"SavedNetInput") {
        found = formMain.SavedNetInput;
    } else if (name == u"ProjectFileName") {
        found = formMain.ProjectFileName;
        if (!expected.empty()) {
            // An empty expected name stays empty so that "no project file" can be checked; any
            // other name is resolved like a script path, so "net.kvp" means the file in the
            // working folder.
            expected = folders_.ResolveText(expected);
        }
    } else {
        throw StepFailure("no window variable " + QuotedForReport(name));
    }
    if (found != expected) {
        throw StepFailure(Utf16ToUtf8(name) + ": expected " + QuotedForReport(expected) +
                          ", found " + QuotedForReport(found));
    }
}

void CaseExecution::ExpectShellOpen(const ScenarioStep& step) {
    const auto& opens = program_.scripted().ShellOpens();
    // The expected path is resolved like any script path before the comparison.
    const std::u16string expected = folders_.ResolveText(step.args[0]);
    if (opens.empty()) {
        throw StepFailure("expected a shell open of " + QuotedForReport(expected) + ", found none");
    }
    // Only the latest shell open is checked; earlier ones are ignored and nothing is removed from
    // the list, so a later step sees the same last entry.
    if (opens.back() != expected) {
        throw StepFailure("shell open: expected " + QuotedForReport(expected) + ", found " +
                          QuotedForReport(opens.back()));
    }
}

}  // namespace kavrel::scenario
