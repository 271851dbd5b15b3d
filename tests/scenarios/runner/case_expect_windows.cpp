// Expectations on what the windows show, read through the driver.
#include <algorithm>
#include <cstdlib>

#include "model/unicode.h"
#include "scenarios/runner/case_execution.h"
#include "scenarios/runner/control_path.h"
#include "scenarios/runner/script_words.h"
#include "scenarios/runner/step_failure.h"
#include "scenarios/runner/step_values.h"

namespace kavrel::scenario {

namespace {

std::string Name(const Control& control) {
    return Utf16ToUtf8(control.DisplayName());
}

void ExpectEqualText(const std::string& what, const std::u16string& expected,
                     const std::u16string& found) {
    if (expected != found) {
        throw StepFailure(what + ": expected " + QuotedForReport(expected) + ", found " +
                          QuotedForReport(found));
    }
}

// Reports the index of the first differing row. For example expected a, b, c against found a, x
// gives row 1; when one list is the start of the other, the index is the shorter length, so a
// against a, b gives 1.
void ExpectEqualLines(const std::string& what, const std::vector<std::u16string>& expected,
                      const std::vector<std::u16string>& found) {
    if (expected == found) {
        return;
    }
    size_t first = 0;
    while (first < expected.size() && first < found.size() && expected[first] == found[first]) {
        ++first;
    }
    throw StepFailure(what + ": first difference at row " + std::to_string(first) +
                      "\n    expected:" + DescribeLines(expected) +
                      "\n    found:" + DescribeLines(found));
}

}  // namespace

// The step's block must equal every row of the list, in order.
void CaseExecution::ExpectRows(const ScenarioStep& step) {
    auto& list = ControlOfKind<ListBox>(step.args[0], "a list box");
    ExpectEqualLines("rows of " + Name(list), step.block, program_.driver().Rows(list));
}

// Rows count from 0; a row outside the list reports the row count instead of reading past it, so
// row 3 of a three-row list fails that way.
void CaseExecution::ExpectRow(const ScenarioStep& step) {
    auto& list = ControlOfKind<ListBox>(step.args[0], "a list box");
    const int64_t row = ParseInteger(step.args[1], "the row");
    const std::vector<std::u16string> rows = program_.driver().Rows(list);
    if (row < 0 || row >= static_cast<int64_t>(rows.size())) {
        throw StepFailure("row " + std::to_string(row) + " of " + Name(list) + ": expected " +
                          QuotedForReport(step.args[2]) + ", but the list has " +
                          std::to_string(rows.size()) + " rows");
    }
    ExpectEqualText("row " + std::to_string(row) + " of " + Name(list), step.args[2],
                    rows[static_cast<size_t>(row)]);
}

void CaseExecution::ExpectCount(const ScenarioStep& step) {
    auto& list = ControlOfKind<ListBox>(step.args[0], "a list box");
    const int64_t expected = ParseInteger(step.args[1], "the count");
    const std::vector<std::u16string> rows = program_.driver().Rows(list);
    // The found rows are listed in the report so a wrong count shows what is there.
    if (static_cast<int64_t>(rows.size()) != expected) {
        throw StepFailure("row count of " + Name(list) + ": expected " + std::to_string(expected) +
                          ", found " + std::to_string(rows.size()) + DescribeLines(rows));
    }
}

void CaseExecution::ExpectCurrent(const ScenarioStep& step) {
    auto& list = ControlOfKind<ListBox>(step.args[0], "a list box");
    const int64_t expected = ParseInteger(step.args[1], "the row");
    const int32_t found = program_.driver().CurrentRow(list);
    // The found row widens to 64 bits for the comparison, so an expected negative value such as -1
    // is compared as written.
    if (found != expected) {
        throw StepFailure("current row of " + Name(list) + ": expected " +
                          std::to_string(expected) + ", found " + std::to_string(found));
    }
}

void CaseExecution::ExpectSelected(const ScenarioStep& step) {
    auto& list = ControlOfKind<ListBox>(step.args[0], "a list box");
    std::vector<int32_t> expected;
    // "none" as the only word after the list expects no selected rows.
    if (!(step.args.size() == 2 && step.args[1] == u"none")) {
        for (size_t i = 1; i < step.args.size(); ++i) {
            expected.push_back(static_cast<int32_t>(ParseInteger(step.args[i], "a row")));
        }
    }
    std::sort(expected.begin(), expected.end());
    const std::vector<int32_t> found = program_.driver().SelectedRows(list);
    // Only the expected rows are sorted, so a match needs the driver to give the selected rows in
    // ascending order.
    if (found != expected) {
        throw StepFailure("selected rows of " + Name(list) + ": expected " +
                          DescribeRows(expected) + ", found " + DescribeRows(found));
    }
}

void CaseExecution::ExpectText(const ScenarioStep& step) {
    auto& box = ControlOfKind<TextBox>(step.args[0], "a text box");
    // The whole text is compared as one string, line breaks included; ExpectLines compares it line
    // by line instead.
    ExpectEqualText("text of " + Name(box), step.args[1], program_.driver().Text(box));
}

void CaseExecution::ExpectLines(const ScenarioStep& step) {
    auto& box = ControlOfKind<TextBox>(step.args[0], "a text box");
    ExpectCrLfLines("lines of " + Name(box), step.block, program_.driver().Text(box));
}

void CaseExecution::ExpectCaption(const ScenarioStep& step) {
    const std::u16string& word = step.args[0];
    // A window name checks the window's caption, any other word the caption of a control.
    if (IsWindowName(word)) {
        Form& window = WindowNamed(word);
        ExpectEqualText("caption of " + Utf16ToUtf8(word), step.args[1],
                        program_.driver().WindowCaption(window));
        return;
    }
    Control& control = ControlNamed(word);
    ExpectEqualText("caption of " + Name(control), step.args[1],
                    program_.driver().Caption(control));
}

void CaseExecution::ExpectChecked(const ScenarioStep& step) {
    auto& box = ControlOfKind<CheckBox>(step.args[0], "a check box");
    // Only 0 and 1 can be expected, so any other found value fails.
    const int16_t expected = ParseChoice(step.args[1], u"1", u"0") ? 1 : 0;
    const int16_t found = program_.driver().CheckValue(box);
    if (found != expected) {
        throw StepFailure("value of " + Name(box) + ": expected " + std::to_string(expected) +
                          ", found " + std::to_string(found));
    }
}

// Exactly one member of the option array may be chosen, and it must be the expected index. For
// example with options 0 to 2 and only 1 chosen, chosen holds just 1; with none chosen it is empty
// and the step fails.
void CaseExecution::ExpectChosen(const ScenarioStep& step) {
    const ControlPath path = ParseControlPath(step.args[0]);
    if (path.index != kNoIndex) {
        throw StepFailure("expect-chosen takes the option array's name without an index");
    }
    const int64_t expected = ParseInteger(step.args[1], "the index");
    Form& window = WindowNamed(path.window);
    std::vector<int32_t> chosen;
    int16_t count = 0;
    // Members are looked up from index 0 until Find returns null, so the first missing index ends
    // the array.
    for (; Control* member = window.Find(path.name, count); ++count) {
        auto* option = dynamic_cast<OptionButton*>(member);
        if (option == nullptr) {
            throw StepFailure(path.Display() + " is not an array of option buttons");
        }
        if (program_.driver().IsChosen(*option)) {
            chosen.push_back(count);
        }
    }
    // No member at index 0 means there is no such array.
    if (count == 0) {
        throw StepFailure("no option array " + path.Display());
    }
    if (chosen != std::vector<int32_t>{static_cast<int32_t>(expected)}) {
        throw StepFailure("chosen option of " + path.Display() + ": expected " +
                          std::to_string(expected) + ", found " + DescribeRows(chosen));
    }
}

// When another control has the focus, only the controls of the expected control's own window are
// searched to name the holder.
void CaseExecution::ExpectFocus(const ScenarioStep& step) {
    Control& control = ControlNamed(step.args[0]);
    ScenarioDriver& driver = program_.driver();
    if (driver.HasFocus(control)) {
        return;
    }
    std::string holder = "no control";
    for (Control* other : control.Owner().Controls()) {
        if (other != &control && driver.HasFocus(*other)) {
            holder = Name(*other);
            break;
        }
    }
    throw StepFailure("focus: expected " + Name(control) + ", found " + holder);
}

void CaseExecution::ExpectVisible(const ScenarioStep& step) {
    Control& control = ControlNamed(step.args[0]);
    const bool expected = ParseChoice(step.args[1], u"yes", u"no");
    const bool found = program_.driver().IsVisible(control);
    if (found != expected) {
        throw StepFailure("visibility of " + Name(control) + ": expected " +
                          (expected ? "yes" : "no") + ", found " + (found ? "yes" : "no"));
    }
}

void CaseExecution::ExpectEnabled(const ScenarioStep& step) {
    Control& control = ControlNamed(step.args[0]);
    const bool expected = ParseChoice(step.args[1], u"yes", u"no");
    const bool found = program_.driver().IsEnabled(control);
    if (found != expected) {
        throw StepFailure(Name(control) + " enabled: expected " + (expected ? "yes" : "no") +
                          ", found " + (found ? "yes" : "no"));
    }
}

// Values are in twips and each of the four may differ by the driver's tolerance. For example with
// tolerance 15, expected left 120 and found 130 pass, while found 140 fails.
void CaseExecution::ExpectGeometry(const ScenarioStep& step) {
    Control& control = ControlNamed(step.args[0]);
    const Rect expected{static_cast<int32_t>(ParseInteger(step.args[1], "left")),
                        static_cast<int32_t>(ParseInteger(step.args[2], "top")),
                        static_cast<int32_t>(ParseInteger(step.args[3], "width")),
                        static_cast<int32_t>(ParseInteger(step.args[4], "height"))};
    ScenarioDriver& driver = program_.driver();
    const Rect found = driver.Geometry(control);
    const int32_t tolerance = driver.GeometryTolerance();
    const auto near = [tolerance](int32_t a, int32_t b) { return std::abs(a - b) <= tolerance; };
    if (!near(expected.left, found.left) || !near(expected.top, found.top) ||
        !near(expected.width, found.width) || !near(expected.height, found.height)) {
        const auto text = [](const Rect& r) {
            return std::to_string(r.left) + " " + std::to_string(r.top) + " " +
                   std::to_string(r.width) + " " + std::to_string(r.height);
        };
        throw StepFailure("geometry of " + Name(control) + " in twips: expected " + text(expected) +
                          ", found " + text(found) +
                          (tolerance > 0 ? " (tolerance " + std::to_string(tolerance) + ")" : ""));
    }
}

void CaseExecution::ExpectWindow(const ScenarioStep& step) {
    const std::u16string& name = step.args[0];
    if (!IsWindowName(name)) {
        throw StepFailure("expect-window takes formMain, formText, frmAbout or frmNetCheck, not " +
                          QuotedForReport(name));
    }
    const bool expected = ParseChoice(step.args[1], u"open", u"closed");
    Form* window =
        name == kMainWindow ? &program_.formMain() : program_.formMain().ChildWindow(name);
    const bool found = window != nullptr && program_.driver().IsWindowOpen(*window);
    if (found != expected) {
        throw StepFailure(Utf16ToUtf8(name) + ": expected " + (expected ? "open" : "closed") +
                          ", found " + (found ? "open" : "closed"));
    }
}

}  // namespace kavrel::scenario
