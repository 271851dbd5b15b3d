/*
 * Dispatches scenario steps by their command word to the CaseExecution handlers and turns every
 * failure into a StepFailure. RunStep looks the command up in a fixed table and runs it; after an
 * action it compares the scripted platform's error list with the count already reported. Steps
 * reach controls through ControlNamed, which parses a path, resolves its window (formMain, or a
 * child window the program currently holds) and finds the control there; ControlOfKind narrows the
 * result to a type. FinishCase repeats the error check and fails on any message box that no
 * expect-msg step took.
 */
#include "scenarios/runner/case_execution.h"

#include <array>

#include "model/unicode.h"
#include "scenarios/runner/control_path.h"
#include "scenarios/runner/script_words.h"
#include "scenarios/runner/step_failure.h"

namespace kavrel::scenario {

CaseExecution::CaseExecution(ScenarioMode& mode)
    : folders_(), program_(mode, PathText(folders_.Program())) {}

const CaseExecution::HandlerEntry* CaseExecution::FindHandler(std::u16string_view command) {
    // The array size must equal the number of entries, and the first match in this linear scan
    // wins; only type, press, click, key, double-click, close and load-doc are actions, so only
    // they make RunStep check platform errors.
    static const std::array<HandlerEntry, 38> kHandlers = {{
        {u"type", &CaseExecution::Type, true},
        {u"press", &CaseExecution::Press, true},
        {u"click", &CaseExecution::Click, true},
        {u"key", &CaseExecution::Key, true},
        {u"double-click", &CaseExecution::DoubleClick, true},
        {u"close", &CaseExecution::Close, true},
        {u"answer", &CaseExecution::Answer, false},
        {u"choose", &CaseExecution::Choose, false},
        {u"write-file", &CaseExecution::WriteFile, false},
        {u"write-bytes", &CaseExecution::WriteBytes, false},
        {u"write-program-file", &CaseExecution::WriteProgramFile, false},
        {u"load-doc", &CaseExecution::LoadDoc, true},
        {u"expect-rows", &CaseExecution::ExpectRows, false},
        {u"expect-row", &CaseExecution::ExpectRow, false},
        {u"expect-count", &CaseExecution::ExpectCount, false},
        {u"expect-current", &CaseExecution::ExpectCurrent, false},
        {u"expect-selected", &CaseExecution::ExpectSelected, false},
        {u"expect-text", &CaseExecution::ExpectText, false},
        {u"expect-lines", &CaseExecution::ExpectLines, false},
        {u"expect-caption", &CaseExecution::ExpectCaption, false},
        {u"expect-checked", &CaseExecution::ExpectChecked, false},
        {u"expect-chosen", &CaseExecution::ExpectChosen, false},
        {u"expect-focus", &CaseExecution::ExpectFocus, false},
        {u"expect-visible", &CaseExecution::ExpectVisible, false},
        {u"expect-enabled", &CaseExecution::ExpectEnabled, false},
        {u"expect-geometry", &CaseExecution::ExpectGeometry, false},
        {u"expect-window", &CaseExecution::ExpectWindow, false},
        {u"expect-msg", &CaseExecution::ExpectMsg, false},
        {u"expect-msg-contains", &CaseExecution::ExpectMsgContains, false},
        {u"expect-no-msg", &CaseExecution::ExpectNoMsg, false},
        {u"expect-dialog", &CaseExecution::ExpectDialog, false},
        {u"expect-file", &CaseExecution::ExpectFile, false},
        {u"expect-bytes", &CaseExecution::ExpectBytes, false},
        {u"expect-no-file", &CaseExecution::ExpectNoFile, false},
        {u"expect-doc", &CaseExecution::ExpectDoc, false},
        {u"expect-autonamed", &CaseExecution::ExpectAutonamed, false},
        {u"expect-var", &CaseExecution::ExpectVar, false},
        {u"expect-shell-open", &CaseExecution::ExpectShellOpen, false},
    }};
    for (const HandlerEntry& entry : kHandlers) {
        if (entry.command == command) {
            return &entry;
        }
    }
    return nullptr;
}

void CaseExecution::RunStep(const ScenarioStep& step) {
    const HandlerEntry* entry = FindHandler(step.command);
    if (entry == nullptr) {
        throw StepFailure("unknown command " + QuotedForReport(step.command));
    }
    // A StepFailure passes through unchanged, and any other std::exception becomes a StepFailure
    // that carries its what(), so a throwing handler ends the case with a readable report.
    try {
        (this->*entry->handler)(step);
    } catch (const StepFailure&) {
        throw;
    } catch (const std::exception& error) {
        throw StepFailure("the program failed with an exception: " + std::string(error.what()));
    }
    if (entry->isAction) {
        CheckPlatformErrors();
    }
}

void CaseExecution::FinishCase() {
    CheckPlatformErrors();
    ScriptedPlatform& scripted = program_.scripted();
    // Only the first unchecked message is reported, even when several remain.
    if (scripted.UncheckedMessageCount() > 0) {
        const MessageRecord message = *scripted.TakeUncheckedMessage();
        throw StepFailure("the case ended with a message box not checked by expect-msg: title " +
                          QuotedForReport(message.request.title) + ", prompt " +
                          QuotedForReport(message.request.prompt));
    }
}

void CaseExecution::CheckPlatformErrors() {
    const auto& errors = program_.scripted().Errors();
    // Only the first new error is reported, but the count jumps past all of them, so no error is
    // reported twice; with 1 seen and 3 errors, errors[1] is thrown and the count becomes 3.
    if (errors.size() > platformErrorsSeen_) {
        const std::u16string& error = errors[platformErrorsSeen_];
        platformErrorsSeen_ = errors.size();
        throw StepFailure(Utf16ToUtf8(error));
    }
}

Form& CaseExecution::WindowNamed(std::u16string_view name) {
    FormMain& formMain = program_.formMain();
    if (name == kMainWindow) {
        return formMain;
    }
    // A known child name that the program does not hold gives "is not open", and a name outside
    // the list gives "unknown window".
    Form* window = IsWindowName(name) ? formMain.ChildWindow(name) : nullptr;
    if (window == nullptr) {
        throw StepFailure(IsWindowName(name) ? Utf16ToUtf8(name) + " is not open"
                                             : "unknown window " + QuotedForReport(name));
    }
    return *window;
}

Control& CaseExecution::ControlNamed(std::u16string_view word) {
    const ControlPath path = ParseControlPath(word);
    Form& window = WindowNamed(path.window);
    Control* control = window.Find(path.name, path.index);
    if (control == nullptr) {
        throw StepFailure("no control " + path.Display());
    }
    return *control;
}

template <class T>
T& CaseExecution::ControlOfKind(std::u16string_view word, const char* kindName) {
    Control& control = ControlNamed(word);
    // dynamic_cast yields null for a control of another kind, which becomes a failure naming the
    // kind that was expected.
    auto* typed = dynamic_cast<T*>(&control);
    if (typed == nullptr) {
        throw StepFailure(Utf16ToUtf8(control.DisplayName()) + " is not " + kindName);
    }
    return *typed;
}

// The template is defined in this file but called from the class's other files, so these explicit
// instantiations are what those calls link against; another kind would need its own line here.
template ListBox& CaseExecution::ControlOfKind<ListBox>(std::u16string_view, const char*);
template TextBox& CaseExecution::ControlOfKind<TextBox>(std::u16string_view, const char*);
template CheckBox& CaseExecution::ControlOfKind<CheckBox>(std::u16string_view, const char*);

void CaseExecution::CheckMayAct(Control& control) {
    FormMain& formMain = program_.formMain();
    Form& window = control.Owner();
    // formMain is not checked for being shown; only its shown child windows block input to it.
    if (&window == &formMain) {
        for (const std::u16string_view child : kChildWindows) {
            Form* open = formMain.ChildWindow(child);
            // A child window the program holds but does not show does not block formMain.
            if (open != nullptr && open->IsShown()) {
                throw StepFailure("formMain takes no input while " + Utf16ToUtf8(child) +
                                  " is open");
            }
        }
        return;
    }
    if (!window.IsShown()) {
        throw StepFailure(Utf16ToUtf8(window.Name()) + " is not open");
    }
}

}  // namespace kavrel::scenario
