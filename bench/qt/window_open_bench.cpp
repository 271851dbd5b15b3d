// Opening the largest files in the Qt window against opening them headless: the window may take
// at most three times as long. Runs on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "files/project_file_writer.h"
#include "large_document.h"
#include "qt/form_view.h"
#include "support/scripted_platform.h"
#include "ui/main/form_main.h"

namespace kavrel::bench {
namespace {

// The largest files the readers accept in each direction: every table full with short names,
// and names at their 1000-character limit.
Document FullTables() {
    return LargeDocument(10000, 16, 10000);
}

Document LongNames() {
    Document document = LargeDocument(1000, 4, 1000);
    for (Net& net : document.Nets) {
        net.Name += std::u16string(1000 - net.Name.size(), u'N');
    }
    for (Chip& chip : document.Chips) {
        chip.Name += std::u16string(1000 - chip.Name.size(), u'U');
        for (ChipPin& pin : chip.Pins) {
            if (!pin.NetName.empty()) {
                pin.NetName += std::u16string(1000 - pin.NetName.size(), u'N');
            }
        }
    }
    return document;
}

std::u16string WriteFile(const Document& document, const std::string& name) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary) << EncodeProjectFile(document).value();
    const std::string text = path.string();
    return std::u16string(text.begin(), text.end());
}

// Opens the file through the File menu's Open, on the window shown in Qt or headless.
void Open(benchmark::State& state, Document (*make)(), const std::string& name, bool qt) {
    const std::u16string path = WriteFile(make(), name);
    for (auto _ : state) {
        state.PauseTiming();
        Document document;
        ScriptedPlatform platform;
        FormMain form(document, platform);
        std::unique_ptr<FormView> view;
        if (qt) {
            view = std::make_unique<FormView>(form, FormView::WindowKind::Main);
        }
        form.Show();
        QApplication::processEvents();
        platform.QueueFileChoice(path);
        state.ResumeTiming();
        form.mnFileOpen_Click();
        QApplication::processEvents();  // the widgets take the new rows and paint them
    }
}

void BM_OpenFullTables(benchmark::State& state) {
    Open(state, FullTables, "kavrel-bench-full.KVR", state.range(0) != 0);
}
BENCHMARK(BM_OpenFullTables)->Arg(0)->Arg(1)->ArgNames({"qt"})->Unit(benchmark::kMillisecond);

void BM_OpenLongNames(benchmark::State& state) {
    Open(state, LongNames, "kavrel-bench-long.KVR", state.range(0) != 0);
}
BENCHMARK(BM_OpenLongNames)->Arg(0)->Arg(1)->ArgNames({"qt"})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrel::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
