// Every command of the main window on the L and XL boards, from the just-opened state, headless
// (window logic on a scripted platform) and through the Qt widgets offscreen (the model updates
// and one processed paint of every open window). Each sample is one command; medians of
// repetitions.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench_board.h"
#include "bench_files.h"
#include "bench_window.h"
#include "model/entry_reference.h"
#include "model/unicode.h"
#include "ui/text_view/form_text.h"

namespace kavrel::bench {

namespace {

// One benchmarked command: both functions get the same freshly opened window, prepare first and
// then run.
struct Command {
    std::string name;
    std::function<void(BenchWindow&)> prepare;  // untimed, after the board is open
    std::function<void(BenchWindow&)> run;      // timed
};

// GND is found by name, because its row depends on how the other net names sort around it.
int32_t NetRow(BenchWindow& window, std::u16string_view name) {
    return FindNetByName(window.Doc(), name);
}

// A chip in the middle of the table and the middle net row.
constexpr int32_t kMiddleChipRow = 5000;
constexpr int32_t kMiddleNetRow = 5000;

// A plain click on a chip row, as the user would make it, so the pin list follows the chip.
void ClickChip(BenchWindow& w, int32_t row) {
    w.Main().lstChip.UserClickRow(row);
}

// The chip's row current and its last pin row (the unconnected pin) selected.
void SelectFreePinOfMiddleChip(BenchWindow& w) {
    ClickChip(w, kMiddleChipRow);
    w.Main().lstChipPin.UserClickRow(w.Main().lstChipPin.RowCount() - 1);
}

void SelectEvery(ListBox& list, int32_t count) {
    // The rows picked are spread evenly by integer division: 1 000 picks over 90 100 rows use a
    // step of 90. A count equal to RowCount picks every row. A count above RowCount gives step 0,
    // so every click lands on row 0.
    const int32_t step = list.RowCount() / count;
    for (int32_t i = 0; i < count; ++i) {
        list.UserClickRow(i * step);
    }
}

std::vector<Command> Commands() {
    using W = BenchWindow;
    // Used by commands that run straight from the just-opened state.
    auto none = [](W&) {};
    std::vector<Command> c;
    // Lists and views
    c.push_back({"list_all_chips_row", none, [](W& w) { w.Main().lstChip.SetCurrent(0); }});
    c.push_back({"list_chip_row", none, [](W& w) { ClickChip(w, kMiddleChipRow); }});
    c.push_back({"list_all_nets_row", none, [](W& w) { w.Main().lstNet.SetCurrent(0); }});
    c.push_back({"list_net_row", none, [](W& w) { w.Main().lstNet.UserClickRow(kMiddleNetRow); }});
    c.push_back(
        {"list_net_row_GND", none, [](W& w) { w.Main().lstNet.UserClickRow(NetRow(w, u"GND")); }});
    c.push_back({"jump_GND", none, [](W& w) { w.Main().cmdNetJumpToGND.UserPress(); }});
    c.push_back({"view_all", none, [](W& w) { w.Main().optShowUsedPin(0).UserChoose(); }});
    c.push_back({"view_pins", none, [](W& w) { w.Main().optShowUsedPin(1).UserChoose(); }});
    c.push_back(
        {"view_chips_with_free_pins", none, [](W& w) { w.Main().optShowUsedPin(2).UserChoose(); }});
    c.push_back({"jump_chip_kind", none, [](W& w) { w.Main().cmdChipJump(7).UserPress(); }});
    c.push_back({"chip_none_select",
                 [](W& w) {
                     // Three chips are clicked first so that the none-select has a selection to
                     // clear.
                     for (int32_t row : {10, 20, 30}) {
                         ClickChip(w, row);
                     }
                 },
                 [](W& w) { w.Main().cmdChipNoneSelect.UserPress(); }});
    // Wiring
    c.push_back({"wire_new_net", SelectFreePinOfMiddleChip,
                 [](W& w) { w.Main().cmdAddChipToNet(0).UserPress(); }});
    c.push_back({"wire_to_net",
                 [](W& w) {
                     SelectFreePinOfMiddleChip(w);
                     w.Main().lstNet.UserClickRow(kMiddleNetRow);
                     // The queued OK answers the message this command shows. Any answer left
                     // unused fails the sample in RunCommand.
                     w.Platform().QueueAnswer(MessageResult::OK);
                 },
                 [](W& w) { w.Main().cmdAddChipToNet(1).UserPress(); }});
    c.push_back({"wire_to_NC",
                 [](W& w) {
                     SelectFreePinOfMiddleChip(w);
                     // Yes is queued so that the command goes on to connect the pin to NC.
                     w.Platform().QueueAnswer(MessageResult::Yes);
                 },
                 [](W& w) { w.Main().cmdAddChipToNet(2).UserPress(); }});
    c.push_back({"wire_1000_pins_to_GND",
                 [](W& w) {
                     // 1 000 pin rows spread over the whole pin list of the just-opened state are
                     // selected.
                     SelectEvery(w.Main().lstChipPin, 1000);
                     // The GND row is then made current, so the add targets GND with all 1 000
                     // pins at once.
                     w.Main().lstNet.UserClickRow(NetRow(w, u"GND"));
                     w.Platform().QueueAnswer(MessageResult::OK);
                 },
                 [](W& w) { w.Main().cmdAddChipToNet(1).UserPress(); }});
    c.push_back({"release_1_pin",
                 [](W& w) {
                     w.Main().lstNet.UserClickRow(kMiddleNetRow);
                     w.Main().lstNetPin.UserClickRow(0);
                 },
                 [](W& w) { w.Main().cmdChipDeleteFromNet.UserPress(); }});
    // The all-nets row is still current after Open, so the selected pins come from many different
    // nets.
    c.push_back({"release_1000_in_all_nets", [](W& w) { SelectEvery(w.Main().lstNetPin, 1000); },
                 [](W& w) { w.Main().cmdChipDeleteFromNet.UserPress(); }});
    c.push_back({"release_10000_in_all_nets", [](W& w) { SelectEvery(w.Main().lstNetPin, 10000); },
                 [](W& w) { w.Main().cmdChipDeleteFromNet.UserPress(); }});
    c.push_back({"release_all_of_GND",
                 [](W& w) {
                     w.Main().lstNet.UserClickRow(NetRow(w, u"GND"));
                     // Every row of GND's pin list is selected: the count equals RowCount, so the
                     // step is 1.
                     SelectEvery(w.Main().lstNetPin, w.Main().lstNetPin.RowCount());
                 },
                 [](W& w) { w.Main().cmdChipDeleteFromNet.UserPress(); }});
    // Net editing
    c.push_back({"net_add", [](W& w) { w.Main().txtNetAdd.SetText(u"PWR_NEW"); },
                 [](W& w) { w.Main().cmdNetAdd.UserPress(); }});
    c.push_back({"net_renban", [](W& w) { w.Main().lstNet.UserClickRow(kMiddleNetRow); },
                 [](W& w) { w.Main().cmdRenban.UserPress(); }});
    c.push_back({"net_rename",
                 [](W& w) {
                     w.Main().lstNet.UserClickRow(kMiddleNetRow);
                     w.Main().txtNetRename.SetText(u"RENAMED");
                 },
                 [](W& w) { w.Main().cmdNetRename.UserPress(); }});
    c.push_back({"net_delete", [](W& w) { w.Main().lstNet.UserClickRow(kMiddleNetRow); },
                 [](W& w) { w.Main().cmdNetDelete.UserPress(); }});
    // Undo and redo of the largest everyday step: deleting GND releases its 1 000 pins.
    c.push_back({"undo_net_delete_GND",
                 [](W& w) {
                     // The delete runs untimed, so only the undo that brings back GND and its pins
                     // is measured.
                     w.Main().lstNet.UserClickRow(NetRow(w, u"GND"));
                     w.Main().cmdNetDelete.UserPress();
                 },
                 [](W& w) { w.Main().mnEditUndo.UserChoose(); }});
    c.push_back({"redo_net_delete_GND",
                 [](W& w) {
                     w.Main().lstNet.UserClickRow(NetRow(w, u"GND"));
                     w.Main().cmdNetDelete.UserPress();
                     // Delete and undo both run untimed here, which leaves exactly one step for
                     // the timed redo.
                     w.Main().mnEditUndo.UserChoose();
                 },
                 [](W& w) { w.Main().mnEditRedo.UserChoose(); }});
    c.push_back({"net_delete_GND", [](W& w) { w.Main().lstNet.UserClickRow(NetRow(w, u"GND")); },
                 [](W& w) { w.Main().cmdNetDelete.UserPress(); }});
    c.push_back({"net_move_up", [](W& w) { w.Main().lstNet.UserClickRow(kMiddleNetRow); },
                 [](W& w) { w.Main().cmdNetMove(0).UserPress(); }});
    // Sorting is turned off first, so the timed toggle measures turning it back on.
    c.push_back({"net_sort", [](W& w) { w.Main().chkNetSort.SetValue(0); },
                 [](W& w) { w.Main().chkNetSort.UserToggle(); }});
    // Chip editing
    c.push_back({"chip_add",
                 [](W& w) {
                     w.Main().txtChip(0).SetText(u"NEWCHIP");
                     w.Main().txtPinNum(0).SetText(u"16");
                 },
                 [](W& w) { w.Main().cmdChipAdd(0).UserPress(); }});
    c.push_back({"chip_add_50",
                 [](W& w) {
                     w.Main().txtChip(1).SetText(u"Z1");
                     w.Main().txtPinNum(1).SetText(u"8");
                     // The add count comes from txtAddNum, so this one press adds 50 chips named
                     // from "Z1".
                     w.Main().txtAddNum.SetText(u"50");
                 },
                 [](W& w) { w.Main().cmdChipAdd(1).UserPress(); }});
    c.push_back({"chip_delete",
                 [](W& w) {
                     ClickChip(w, kMiddleChipRow);
                     w.Platform().QueueAnswer(MessageResult::Yes);
                 },
                 [](W& w) { w.Main().cmdChipDelete.UserPress(); }});
    c.push_back({"undo_chip_add",
                 [](W& w) {
                     w.Main().txtChip(0).SetText(u"NEWCHIP");
                     w.Main().txtPinNum(0).SetText(u"16");
                     // The add runs untimed, so only its undo is measured.
                     w.Main().cmdChipAdd(0).UserPress();
                 },
                 [](W& w) { w.Main().mnEditUndo.UserChoose(); }});
    c.push_back({"undo_chip_delete",
                 [](W& w) {
                     ClickChip(w, kMiddleChipRow);
                     w.Platform().QueueAnswer(MessageResult::Yes);
                     w.Main().cmdChipDelete.UserPress();
                 },
                 [](W& w) { w.Main().mnEditUndo.UserChoose(); }});
    c.push_back({"pin_add",
                 [](W& w) { w.Main().txtChip(0).SetText(w.Doc().ChipAt(kMiddleChipRow).Name); },
                 [](W& w) { w.Main().cmdAddPinToChip.UserPress(); }});
    c.push_back({"pin_delete",
                 [](W& w) {
                     SelectFreePinOfMiddleChip(w);
                     w.Platform().QueueAnswer(MessageResult::Yes);
                 },
                 [](W& w) { w.Main().cmdDelPinFromChip.UserPress(); }});
    c.push_back({"pin_rename",
                 [](W& w) {
                     ClickChip(w, kMiddleChipRow);
                     w.Main().lstChipPin.UserClickRow(0);
                     w.Main().txtPinRename.SetText(u"A1");
                 },
                 [](W& w) { w.Main().cmdPinRename.UserPress(); }});
    // Look-ups
    c.push_back({"search_net_by_pin",
                 [](W& w) {
                     // The lookup text is a pin name, the middle chip's name followed by "-3", in
                     // the same style as the generated net names.
                     w.Main().txtSearchNetByPin.SetText(w.Doc().ChipAt(kMiddleChipRow).Name +
                                                        u"-3");
                 },
                 [](W& w) { w.Main().cmdSearchNetByPin.UserPress(); }});
    c.push_back({"show_pin_net",
                 [](W& w) {
                     ClickChip(w, kMiddleChipRow);
                     w.Main().lstChipPin.UserClickRow(0);
                 },
                 [](W& w) { w.Main().cmdShowPinNet.UserPress(); }});
    c.push_back({"show_pin_chip",
                 [](W& w) {
                     w.Main().lstNet.UserClickRow(kMiddleNetRow);
                     w.Main().lstNetPin.UserClickRow(0);
                 },
                 [](W& w) { w.Main().cmdShowPinChip.UserPress(); }});
    c.push_back({"scan_free_pin", none, [](W& w) { w.Main().cmdScanFreePin.UserPress(); }});
    // Files
    c.push_back({"file_new", [](W& w) { w.Platform().QueueAnswer(MessageResult::No); },
                 [](W& w) { w.Main().mnFileNew.UserChoose(); }});
    c.push_back({"file_open",
                 [](W& w) {
                     w.Platform().QueueAnswer(MessageResult::No);
                     // ProjectPath writes the file here if it is missing, so the writing stays out
                     // of the timed open.
                     w.Platform().QueueFileChoice(BenchFiles::Get().ProjectPath(w.Size()));
                 },
                 [](W& w) { w.Main().mnFileOpen.UserChoose(); }});
    c.push_back({"file_import",
                 [](W& w) {
                     w.Platform().QueueAnswer(MessageResult::No);
                     // NetlistPath likewise exports the netlist untimed on first use.
                     w.Platform().QueueFileChoice(BenchFiles::Get().NetlistPath(w.Size()));
                 },
                 [](W& w) { w.Main().mnFileImport.UserChoose(); }});
    c.push_back(
        {"file_save",
         [](W& w) { w.Main().ProjectFileName = BenchFiles::Get().ScratchPath(u"saved.KVR"); },
         [](W& w) { w.Main().mnFileSave.UserChoose(); }});
    c.push_back({"export_renaming_auto_nets",
                 [](W& w) {
                     w.Platform().QueueAnswer(MessageResult::Yes);  // pins left unconnected
                     w.Platform().QueueAnswer(MessageResult::Yes);  // rename automatic names
                 },
                 [](W& w) { w.Main().mnFileExport.UserChoose(); }});
    c.push_back({"export_keeping_names",
                 [](W& w) {
                     w.Platform().QueueAnswer(MessageResult::Yes);
                     w.Platform().QueueAnswer(MessageResult::No);
                 },
                 [](W& w) { w.Main().mnFileExport.UserChoose(); }});
    c.push_back({"export_window_save",
                 [](W& w) {
                     w.Platform().QueueAnswer(MessageResult::Yes);
                     w.Platform().QueueAnswer(MessageResult::No);
                     // The export, with its two answers, runs untimed and opens the text window.
                     // The file choice is queued only after that, so the export cannot take it and
                     // it waits for the window's save.
                     w.Main().mnFileExport.UserChoose();
                     w.Platform().QueueFileChoice(BenchFiles::Get().ScratchPath(u"export.NET"));
                 },
                 [](W& w) {
                     // Only the text window's save button is timed.
                     static_cast<FormText*>(w.Main().ChildWindow(u"formText"))->cmdSave.UserPress();
                 }});
    c.push_back({"version_window", none, [](W& w) { w.Main().mnHelpVersion.UserChoose(); }});
    return c;
}

// Each registered run gets a new window. Every iteration reopens the board, prepares and settles
// untimed, then times the command together with Settle, so the Qt runs also count one processed
// paint.
void RunCommand(benchmark::State& state, const Command& command, BoardSize size, ViewOption view,
                bool qt) {
    BenchWindow window(qt);
    for (auto _ : state) {
        state.PauseTiming();
        // Reopening undoes the previous sample's edits, so every sample starts from the same
        // state.
        window.Open(size, view);
        command.prepare(window);
        window.Settle();
        state.ResumeTiming();
        command.run(window);
        window.Settle();
    }
    // Unused queued answers or file choices, or platform errors, show that the command took
    // another path than the one scripted, and the result is marked as failed.
    if (window.Platform().PendingAnswers() != 0 || window.Platform().PendingFileChoices() != 0 ||
        !window.Platform().Errors().empty()) {
        state.SkipWithError("the command did not take its scripted answers");
    }
}

}  // namespace

// Each command is registered six times: three variants, headless and Qt.
void RegisterCommandBenchmarks(int repetitions) {
    struct Variant {
        BoardSize size;
        ViewOption view;
    };
    // L from both views; XL from the just-opened "全表示" state, for the growth from L.
    const Variant variants[] = {{BoardSize::L, ViewOption::ShowAll},
                                {BoardSize::L, ViewOption::Pins},
                                {BoardSize::XL, ViewOption::ShowAll}};
    for (const Command& command : Commands()) {
        for (const Variant& variant : variants) {
            for (const bool qt : {false, true}) {
                // The names read like "cmd/net_add/L/all/qt", which is what --benchmark_filter
                // matches against.
                const std::string name = "cmd/" + command.name + "/" + BoardLabel(variant.size) +
                                         (variant.view == ViewOption::ShowAll ? "/all" : "/pins") +
                                         (qt ? "/qt" : "/headless");
                // [=] copies the Command, std::functions included, so the benchmark still has it
                // after Commands()'s temporary vector is gone.
                benchmark::RegisterBenchmark(name.c_str(),
                                             [=](benchmark::State& state) {
                                                 RunCommand(state, command, variant.size,
                                                            variant.view, qt);
                                             })
                    ->Iterations(1)
                    ->Repetitions(repetitions)
                    ->ReportAggregatesOnly(true)
                    ->UseRealTime()
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
}

}  // namespace kavrel::bench
