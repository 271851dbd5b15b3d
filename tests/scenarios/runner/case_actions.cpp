// The actions of a case: what the user does, the answers the script queues, and the files and
// documents it prepares.
#include <fstream>
#include <variant>

#include "files/cp932.h"
#include "files/project_file_reader.h"
#include "model/net_pin_count.h"
#include "model/unicode.h"
#include "scenarios/runner/case_execution.h"
#include "scenarios/runner/control_path.h"
#include "scenarios/runner/script_words.h"
#include "scenarios/runner/step_failure.h"
#include "scenarios/runner/step_values.h"

namespace kavrel::scenario {

namespace {

// "Enter", "Shift+Up", "Ctrl+Alt+Down", ...
KeyStroke ParseKey(std::u16string_view word) {
    KeyStroke key;
    std::u16string_view rest = word;
    // Modifiers may come in any order and may repeat, and each one only ORs its mask in;
    // "Ctrl+Alt+Down" takes Ctrl, then Alt, leaves "Down" and gives kKeyDown with both masks.
    while (true) {
        if (rest.substr(0, 6) == u"Shift+") {
            key.shift |= kShiftMask;
            rest.remove_prefix(6);
        } else if (rest.substr(0, 5) == u"Ctrl+") {
            key.shift |= kCtrlMask;
            rest.remove_prefix(5);
        } else if (rest.substr(0, 4) == u"Alt+") {
            key.shift |= kAltMask;
            rest.remove_prefix(4);
        } else {
            break;
        }
    }
    if (rest == u"Enter") {
        key.code = kKeyEnter;
    } else if (rest == u"Up") {
        key.code = kKeyUp;
    } else if (rest == u"Down") {
        key.code = kKeyDown;
    } else {
        // Key names are case sensitive, and a modifier alone such as "Shift+" leaves an empty rest
        // and fails here.
        throw StepFailure("a key is Enter, Up or Down, optionally after Shift+, Ctrl+, Alt+; not " +
                          QuotedForReport(word));
    }
    return key;
}

// The block lines in code page 932, each followed by CR LF.
std::string EncodeBlock(const std::vector<std::u16string>& lines) {
    // Each line is encoded with its own CR LF, so an empty block gives no bytes and the last line
    // also ends in CR LF; the first line that holds a character outside code page 932 stops the
    // whole block and is reported by its 1-based number.
    std::string bytes;
    for (size_t i = 0; i < lines.size(); ++i) {
        auto encoded = EncodeCp932(lines[i] + u"\r\n");
        if (const auto* bad = std::get_if<Cp932Unencodable>(&encoded)) {
            throw StepFailure("block line " + std::to_string(i + 1) + " holds " +
                              Utf16ToUtf8(CodePointText(bad->character)) +
                              ", which code page 932 cannot hold");
        }
        bytes += std::get<std::string>(encoded);
    }
    return bytes;
}

void WriteBytesTo(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ignored;
    // A failure to create the folders is ignored here, because the open below then fails and is
    // reported as one error.
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The stream is checked after close, so a failed open, a failed write or a failed flush all
    // end as the same StepFailure.
    if (!out) {
        throw StepFailure("cannot write the file " + path.string());
    }
}

}  // namespace

void CaseExecution::Type(const ScenarioStep& step) {
    // args[0] is the control path and args[1] the text, and both the kind and the window are
    // checked before the driver types anything.
    auto& box = ControlOfKind<TextBox>(step.args[0], "a text box");
    CheckMayAct(box);
    program_.driver().Type(box, step.args[1]);
}

void CaseExecution::Press(const ScenarioStep& step) {
    Control& control = ControlNamed(step.args[0]);
    // Only controls a user can press pass; a menu item passes only when it has no items of its own
    // and is not a separator, so a top menu such as mnFile is refused.
    switch (control.Kind()) {
        case ControlKind::CommandButton:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            break;
        case ControlKind::MenuItem:
            if (!static_cast<MenuItem&>(control).Items().empty() ||
                static_cast<MenuItem&>(control).IsSeparator()) {
                throw StepFailure(Utf16ToUtf8(control.DisplayName()) +
                                  " is a menu or a separator, not a menu item to choose");
            }
            break;
        default:
            throw StepFailure(Utf16ToUtf8(control.DisplayName()) +
                              " is not a button, check box, option button or menu item");
    }
    CheckMayAct(control);
    program_.driver().Press(control);
}

void CaseExecution::Click(const ScenarioStep& step) {
    auto& list = ControlOfKind<ListBox>(step.args[0], "a list box");
    // The row is parsed before CheckMayAct, so a malformed number is reported even while the
    // window is closed; valid rows run from 0 to RowCount() - 1 at the time of the step.
    const int64_t row = ParseInteger(step.args[1], "the row");
    CheckMayAct(list);
    if (row < 0 || row >= list.RowCount()) {
        throw StepFailure("row " + std::to_string(row) + " is not in " +
                          Utf16ToUtf8(list.DisplayName()) + ", which has " +
                          std::to_string(list.RowCount()) + " rows");
    }
    program_.driver().ClickRow(list, static_cast<int32_t>(row));
}

void CaseExecution::Key(const ScenarioStep& step) {
    Control& control = ControlNamed(step.args[0]);
    const KeyStroke key = ParseKey(step.args[1]);
    CheckMayAct(control);
    program_.driver().KeyDown(control, key);
}

void CaseExecution::DoubleClick(const ScenarioStep& step) {
    auto& box = ControlOfKind<TextBox>(step.args[0], "a text box");
    const int64_t line = ParseInteger(step.args[1], "the line");
    CheckMayAct(box);
    const int64_t lineCount = std::count(box.Text().begin(), box.Text().end(), u'\n') + 1;
    if (line < 0 || line >= lineCount) {
        throw StepFailure("line " + std::to_string(line) + " is not in " +
                          Utf16ToUtf8(box.DisplayName()) + ", which has " +
                          std::to_string(lineCount) + " lines");
    }
    program_.driver().DoubleClickLine(box, static_cast<int32_t>(line));
}

void CaseExecution::Close(const ScenarioStep& step) {
    const std::u16string& name = step.args[0];
    // The name is checked against the window names first, so a control path or a typo gets the
    // list of windows instead of a lookup error.
    if (!IsWindowName(name)) {
        throw StepFailure("close takes formMain, formText, frmAbout or frmNetCheck, not " +
                          QuotedForReport(name));
    }
    Form& window = WindowNamed(name);
    if (!window.IsShown()) {
        throw StepFailure(Utf16ToUtf8(name) + " is not open");
    }
    // formMain may only be closed while no child window is shown.
    if (&window == &program_.formMain() && program_.formMain().IsChildWindowShown()) {
        throw StepFailure("formMain cannot be closed while a child window is open");
    }
    program_.driver().CloseWindow(window);
}

void CaseExecution::Answer(const ScenarioStep& step) {
    program_.scripted().QueueAnswer(ParseButton(step.args[0]));
}

void CaseExecution::Choose(const ScenarioStep& step) {
    const std::u16string& path = step.args[0];
    // The word cancel always means a cancelled dialog, so a file named cancel cannot be chosen by
    // that bare name.
    if (path == u"cancel") {
        program_.scripted().QueueFileCancel();
    } else if (path.empty()) {
        throw StepFailure("choose takes a path or cancel");
    } else {
        // A real file dialog returns a full path.
        program_.scripted().QueueFileChoice(folders_.ResolveText(path));
    }
}

void CaseExecution::WriteFile(const ScenarioStep& step) {
    WriteBytesTo(folders_.Resolve(step.args[0]), EncodeBlock(step.block));
}

void CaseExecution::WriteBytes(const ScenarioStep& step) {
    // args[0] is the path, and every argument from index 1 on is a hex byte.
    WriteBytesTo(folders_.Resolve(step.args[0]), ParseHexBytes(step.args, 1));
}

void CaseExecution::WriteProgramFile(const ScenarioStep& step) {
    const std::u16string& name = step.args[0];
    // A non-empty name without a slash keeps the file directly in the program folder.
    if (name.empty() || name.find(u'/') != std::u16string::npos) {
        throw StepFailure("write-program-file takes a file name, not " + QuotedForReport(name));
    }
    WriteBytesTo(folders_.Program() / PathFromText(name), EncodeBlock(step.block));
}

void CaseExecution::LoadDoc(const ScenarioStep& step) {
    // The block is encoded to code page 932 bytes first, so ParseProjectFile reads it as it would
    // a file.
    FileResult<Document> read = ParseProjectFile(EncodeBlock(step.block));
    if (!read.ok()) {
        throw StepFailure("load-doc: the block is no project file: " +
                          Utf16ToUtf8(FileErrorMessage(read.error())));
    }
    program_.document() = std::move(read).value();
    // The display exactly as the open command leaves it.
    program_.formMain().ShowReplacedDocument();
}

}  // namespace kavrel::scenario
