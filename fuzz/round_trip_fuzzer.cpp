// The file bytes go through the real commands: the first byte chooses Open (a project file) or
// Import (a netlist), the rest is the file. The main window reads and shows it, saves it as a
// project file and opens that again; the export text is made and imported. Properties: a refused
// file leaves the document as it was; a read document keeps the reader's promises (unique net
// names and chips in name order after an import); a saved document opens again as itself (its
// net names and net fields trimmed, as the file holds them); an exportable document gives a
// netlist that imports, unless it passes the import's limits.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include "files/file_reading.h"
#include "files/netlist_reader.h"
#include "files/project_file_reader.h"
#include "files/project_file_writer.h"
#include "model/blank_trim.h"
#include "model/net_operations.h"
#include "support/scripted_platform.h"
#include "textout/export_files.h"
#include "textout/netlist_text.h"
#include "ui/main/form_main.h"

namespace kavrel {
namespace {

// A broken property ends the run and names the line of the check.
void Check(bool condition, int line = __builtin_LINE()) {
    if (!condition) {
        std::fprintf(stderr, "round trip: check on line %d failed\n", line);
        std::abort();
    }
}

// The folder the target writes its files to, made once per process.
const std::filesystem::path& WorkFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kavrel-round-trip-XXXXXX").string();
        Check(::mkdtemp(pattern.data()) != nullptr);
        return std::filesystem::path(pattern);
    }();
    return folder;
}

std::u16string PathText(const std::filesystem::path& path) {
    const std::string text = path.string();
    return std::u16string(text.begin(), text.end());  // the folder name is ASCII
}

// The document as a project file holds it: flags cleared, net names and net fields trimmed.
Document AsStored(Document document) {
    for (Net& net : document.Nets) {
        net.Name = std::u16string(TrimBlanks(net.Name));
        net.AutoNamed = false;
    }
    for (Chip& chip : document.Chips) {
        chip.Selected = false;
        for (ChipPin& pin : chip.Pins) {
            pin.NetName = std::u16string(TrimBlanks(pin.NetName));
        }
    }
    return document;
}

Document WithoutFlags(Document document) {
    for (Net& net : document.Nets) {
        net.AutoNamed = false;
    }
    for (Chip& chip : document.Chips) {
        chip.Selected = false;
    }
    return document;
}

constexpr int64_t kMaxRoundTripPins = 100000;

int64_t PinTotal(const Document& document) {
    int64_t total = 0;
    for (const Chip& chip : document.Chips) {
        total += chip.PinCount();
    }
    return total;
}

void CheckImported(const Document& document) {
    std::set<std::u16string_view> names;
    for (const Net& net : document.Nets) {
        Check(!net.Name.empty() && names.insert(net.Name).second);
    }
    for (size_t i = 1; i < document.Chips.size(); ++i) {
        Check(document.Chips[i - 1].Name < document.Chips[i].Name);
    }
}

}  // namespace
}  // namespace kavrel

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kavrel;
    if (size == 0) {
        return 0;
    }
    const bool import = (data[0] & 1) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::filesystem::path input = WorkFolder() / (import ? "in.NET" : "in.KVR");
    const std::filesystem::path saved = WorkFolder() / "saved.KVR";
    std::filesystem::remove(saved);
    std::ofstream(input, std::ios::binary | std::ios::trunc) << bytes;

    Document document;
    ScriptedPlatform platform;
    FormMain form{document, platform};
    const FileResult<Document> expected = import ? ParseNetlist(bytes) : ParseProjectFile(bytes);
    platform.QueueFileChoice(PathText(input));
    import ? form.mnFileImport_Click() : form.mnFileOpen_Click();
    Check(platform.Errors().empty());
    if (!expected.ok()) {
        Check(document.IsEmpty() && platform.Messages().size() == 1);
        return 0;
    }
    Document shown = expected.value();
    if (import && form.chkNetSort.Value() != 0) {
        SortNets(shown);  // the import sorts the nets when the window's sort box is ticked
    }
    Check(WithoutFlags(document) == shown);
    if (import) {
        CheckImported(document);
    }
    // A few bytes can import up to 2000000 pins (the netlist target covers those limits); the
    // steps after this one would take seconds each for them under the sanitizers.
    if (PinTotal(document) > kMaxRoundTripPins) {
        return 0;
    }

    platform.QueueFileChoice(PathText(saved));
    form.mnFileSaveAs_Click();
    Check(platform.Errors().empty());
    if (!EncodeProjectFile(document).ok()) {  // refused: a name, or bytes read back as UTF-8
        Check(!std::filesystem::exists(saved));
    } else {
        const Document stored = AsStored(document);
        const FileResult<Document> reread = ReadProjectFile(PathText(saved));
        Check(reread.ok() && reread.value() == stored);
        if (!document.IsEmpty()) {
            platform.QueueAnswer(MessageResult::No);  // the save question before opening
        }
        platform.QueueFileChoice(PathText(saved));
        form.mnFileOpen_Click();
        Check(platform.Errors().empty() && WithoutFlags(document) == stored);
    }

    if (!FindUnexportableName(document)) {
        for (const NetlistForm netlistForm :
             {NetlistForm::DkStandard, NetlistForm::OneNetPerLine}) {
            const FileResult<std::string> exported =
                EncodeExportFile(BuildNetlistText(document, netlistForm));
            if (exported.ok()) {
                const FileResult<Document> imported = ParseNetlist(exported.value());
                Check(imported.ok() || imported.error().kind == FileErrorKind::LimitExceeded);
            }
        }
    }
    return 0;
}
