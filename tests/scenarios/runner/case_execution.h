#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "scenarios/runner/case_folders.h"
#include "scenarios/runner/scenario_mode.h"
#include "scenarios/runner/scenario_program.h"
#include "scenarios/runner/scenario_script.h"

namespace kavrel::scenario {

// One case being run: its folders and its freshly started program. RunStep carries out one
// action or checks one expectation and throws StepFailure when it does not hold; FinishCase
// checks what must hold when the case ends.
class CaseExecution {
  public:
    explicit CaseExecution(ScenarioMode& mode);

    void RunStep(const ScenarioStep& step);
    void FinishCase();

  private:
    using StepHandler = void (CaseExecution::*)(const ScenarioStep&);
    struct HandlerEntry {
        std::u16string_view command;
        StepHandler handler;
        bool isAction;  // acts on the program: platform errors are checked after it
    };
    static const HandlerEntry* FindHandler(std::u16string_view command);

    // ----- case_execution.cpp: naming windows and controls -----
    // The window; the child windows exist only while the program holds them.
    Form& WindowNamed(std::u16string_view name);
    Control& ControlNamed(std::u16string_view word);
    template <class T>
    T& ControlOfKind(std::u16string_view word, const char* kindName);
    // Actions need the control's window open, and formMain free of open child windows.
    void CheckMayAct(Control& control);
    void CheckPlatformErrors();

    // ----- case_actions.cpp -----
    void Type(const ScenarioStep& step);
    void Press(const ScenarioStep& step);
    void Click(const ScenarioStep& step);
    void Key(const ScenarioStep& step);
    void DoubleClick(const ScenarioStep& step);
    void Close(const ScenarioStep& step);
    void Answer(const ScenarioStep& step);
    void Choose(const ScenarioStep& step);
    void WriteFile(const ScenarioStep& step);
    void WriteBytes(const ScenarioStep& step);
    void WriteProgramFile(const ScenarioStep& step);
    void LoadDoc(const ScenarioStep& step);

    // ----- case_expect_windows.cpp: what the windows show -----
    void ExpectRows(const ScenarioStep& step);
    void ExpectRow(const ScenarioStep& step);
    void ExpectCount(const ScenarioStep& step);
    void ExpectCurrent(const ScenarioStep& step);
    void ExpectSelected(const ScenarioStep& step);
    void ExpectText(const ScenarioStep& step);
    void ExpectLines(const ScenarioStep& step);
    void ExpectCaption(const ScenarioStep& step);
    void ExpectChecked(const ScenarioStep& step);
    void ExpectChosen(const ScenarioStep& step);
    void ExpectFocus(const ScenarioStep& step);
    void ExpectVisible(const ScenarioStep& step);
    void ExpectEnabled(const ScenarioStep& step);
    void ExpectGeometry(const ScenarioStep& step);
    void ExpectWindow(const ScenarioStep& step);

    // ----- case_expect_program.cpp: messages, dialogs, files, document, window state -----
    void ExpectMsg(const ScenarioStep& step);
    void ExpectMsgContains(const ScenarioStep& step);
    void ExpectNoMsg(const ScenarioStep& step);
    void ExpectDialog(const ScenarioStep& step);
    void ExpectFile(const ScenarioStep& step);
    void ExpectBytes(const ScenarioStep& step);
    void ExpectNoFile(const ScenarioStep& step);
    void ExpectDoc(const ScenarioStep& step);
    void ExpectAutonamed(const ScenarioStep& step);
    void ExpectVar(const ScenarioStep& step);
    void ExpectShellOpen(const ScenarioStep& step);

    CaseFolders folders_;
    ScenarioProgram program_;
    size_t platformErrorsSeen_ = 0;
};

}  // namespace kavrel::scenario
