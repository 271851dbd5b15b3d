/*
 * Turns the s-expression netlist of KiCad into a document in three passes over the tree, then one
 * build. KicadReader::Read first maps every library part (and alias) by library and part name,
 * then reads each component, seeding a chip with its library part's pins, then reads each net,
 * putting its nodes onto those waiting pins or onto new pins. Build renames chips, nets and pins
 * with StorableNames and feeds the result to ImportedChips, which sorts chips and pins and
 * completes missing numbers. The order of the passes matters: components look up parts_, and nodes
 * look up the pins components left waiting.
 */
#include "files/kicad_netlist_reader.h"

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "files/file_limits.h"
#include "files/file_reading.h"
#include "files/imported_chips.h"
#include "files/read_text.h"
#include "files/s_expression.h"
#include "model/unicode.h"

namespace kavrel {

namespace {

using Node = SExpression::Node;

// A pin as the file gives it, before any renaming; `line` is where it was read, for error
// messages.
struct RawPin {
    std::u16string name;
    int32_t net = -1;  // index into the nets; -1: unconnected
    int32_t line = 0;
};

// `partListsPins` is set once a library part's pin list was taken; Build then tells ImportedChips
// not to complete missing numbers, and a later component with the same ref skips the part look-up.
struct RawChip {
    std::u16string name;
    int32_t line = 0;
    bool partListsPins = false;
    std::vector<RawPin> pins;
    // The library part's pins not yet met on a net, by name: a node finds its pin in one
    // look-up, also on a part of thousands of pins.
    std::unordered_map<std::u16string, size_t> waitingPartPins;
};

// A kept net in file order; its place in nets_ is the net number its pins carry.
struct RawNet {
    std::u16string name;
    int32_t line = 0;
};

// The KiCad 6+ name of a net that only marks one pin as not connected.
bool MarksUnconnectedPin(const std::u16string& name, size_t nodeCount) {
    // Only a single-node net counts: a net with this prefix and two nodes is kept as an ordinary
    // net.
    return nodeCount == 1 && name.starts_with(u"unconnected-(");
}

std::u16string PartKey(const std::u16string& lib, const std::u16string& part) {
    // A component without "lib" looks up the key with an empty library, the same key a libpart
    // without "lib" was stored under.
    return lib + u'\n' + part;  // a line break cannot be part of either name
}

class KicadReader {
  public:
    // Any error returns at once, so nothing is built from a partly read file.
    FileResult<KicadNetlist> Read(const Node& root) {
        if (!root.IsList() || root.Head() != u"export") {
            return LineError(
                FileErrorKind::BadSyntax, root.Line(),
                u"「(export」で始まっていません（KiCadのネットリストではありません）。");
        }
        const std::optional<Node> nets = root.Find(u"nets");
        if (!nets) {
            return LineError(FileErrorKind::BadSyntax, root.Line(),
                             u"ネットの一覧「(nets ...)」がありません。");
        }
        // Must run before the components, whose ReadComponent looks every part up in parts_.
        ReadLibraryParts(root);
        if (const std::optional<Node> components = root.Find(u"components")) {
            for (const Node& comp : components->FindAll(u"comp")) {
                if (auto error = ReadComponent(comp)) {
                    return *error;
                }
            }
        }
        // Nets come last so that each node can land on a library pin its component left waiting.
        for (const Node& net : nets->FindAll(u"net")) {
            if (auto error = ReadNet(net)) {
                return *error;
            }
        }
        return Build();
    }

  private:
    void ReadLibraryParts(const Node& root) {
        const std::optional<Node> libparts = root.Find(u"libparts");
        if (!libparts) {
            return;
        }
        for (const Node& libpart : libparts->FindAll(u"libpart")) {
            const std::u16string lib = libpart.ValueOf(u"lib").value_or(u"");
            const std::optional<std::u16string> part = libpart.ValueOf(u"part");
            if (!part) {
                continue;
            }
            // emplace keeps the first libpart for a key; a later part or alias with the same key
            // is ignored.
            parts_.emplace(PartKey(lib, *part), libpart);
            // KiCad 5 lists a symbol's other names under the part they share.
            if (const std::optional<Node> aliases = libpart.Find(u"aliases")) {
                for (const Node& alias : aliases->FindAll(u"alias")) {
                    if (const std::optional<std::u16string> name = alias.Argument()) {
                        parts_.emplace(PartKey(lib, *name), libpart);
                    }
                }
            }
        }
    }

    std::optional<FileError> ReadComponent(const Node& comp) {
        const std::optional<std::u16string> ref = comp.ValueOf(u"ref");
        if (!ref) {
            return LineError(FileErrorKind::BadSyntax, comp.Line(),
                             u"部品「(comp ...)」に参照名「(ref ...)」がありません。");
        }
        if (auto error = CheckNameLength(*ref, comp.Line())) {
            return error;
        }
        // The chip is made before the libsource check, so a component without a library part still
        // becomes a chip with no pins.
        RawChip& chip = ChipNamed(*ref, comp.Line());
        const std::optional<Node> libsource = comp.Find(u"libsource");
        if (!libsource || chip.partListsPins) {
            return std::nullopt;
        }
        const auto part = parts_.find(PartKey(libsource->ValueOf(u"lib").value_or(u""),
                                              libsource->ValueOf(u"part").value_or(u"")));
        if (part == parts_.end()) {
            return std::nullopt;
        }
        const std::optional<Node> pins = part->second.Find(u"pins");
        if (!pins) {
            return std::nullopt;
        }
        // Set before the loop: a part whose pins carry no "num" still turns off number completion
        // for this chip.
        chip.partListsPins = true;
        for (const Node& pin : pins->FindAll(u"pin")) {
            const std::optional<std::u16string> number = pin.ValueOf(u"num");
            if (!number) {
                continue;
            }
            if (auto error = CheckNameLength(*number, pin.Line())) {
                return error;
            }
            // Pins stacked under one number are one pad.
            if (chip.waitingPartPins.emplace(*number, chip.pins.size()).second) {
                chip.pins.push_back(RawPin{*number, -1, pin.Line()});
            }
        }
        return std::nullopt;
    }

    std::optional<FileError> ReadNet(const Node& net) {
        const std::u16string name = net.ValueOf(u"name").value_or(u"");
        const std::vector<Node> nodes = net.FindAll(u"node");
        if (auto error = CheckNameLength(name, net.Line())) {
            return error;
        }
        // A marker net gets no number; its node's pin stays at net -1 and it does not count
        // towards kMaxNetsInFile.
        const bool unconnected = MarksUnconnectedPin(name, nodes.size());
        int32_t index = -1;
        if (!unconnected) {
            if (static_cast<int32_t>(nets_.size()) >= kMaxNetsInFile) {
                return LineError(FileErrorKind::LimitExceeded, net.Line(),
                                 u"ネットが" + DecimalText(kMaxNetsInFile) + u"個を超えています。",
                                 name);
            }
            index = static_cast<int32_t>(nets_.size());
            nets_.push_back(RawNet{name, net.Line()});
        }
        for (const Node& node : nodes) {
            const std::optional<std::u16string> ref = node.ValueOf(u"ref");
            const std::optional<std::u16string> pin = node.ValueOf(u"pin");
            if (!ref || !pin) {
                return LineError(FileErrorKind::BadSyntax, node.Line(),
                                 u"ネット「" + name +
                                     u"」の「(node ...)」に参照名「(ref ...)」かピン「(pin "
                                     u"...)」がありません。",
                                 name);
            }
            // Both names are checked before ChipNamed, so an overlong ref never becomes a chip.
            for (const std::u16string* text : {&*ref, &*pin}) {
                if (auto error = CheckNameLength(*text, node.Line())) {
                    return error;
                }
            }
            // A ref no component declared becomes a chip here, at the node's line.
            AddNode(ChipNamed(*ref, node.Line()), *pin, index, node.Line());
        }
        return std::nullopt;
    }

    // The pin goes onto the library part's pin of that number while that one is free; a pin met
    // again is kept as a pin of its own, as the netlist text import keeps it.
    static void AddNode(RawChip& chip, const std::u16string& pin, int32_t net, int32_t line) {
        // Example: the part lists "1"; a node of net A on pin 1 fills that pin and erases it from
        // the waiting map, so a later node of net B on pin 1 adds a second pin "1" on B.
        if (const auto waiting = chip.waitingPartPins.find(pin);
            waiting != chip.waitingPartPins.end()) {
            RawPin& listed = chip.pins[waiting->second];
            listed.net = net;
            chip.waitingPartPins.erase(waiting);
            return;
        }
        chip.pins.push_back(RawPin{pin, net, line});
    }

    RawChip& ChipNamed(const std::u16string& ref, int32_t line) {
        // The new chip's index is chips_.size() before the push, which is where push_back puts it;
        // the returned reference lasts only until the next chip is added, as chips_ is a vector.
        const auto [found, added] = chipIndex_.emplace(ref, chips_.size());
        if (added) {
            chips_.push_back(RawChip{ref, line, false, {}, {}});
        }
        return chips_[found->second];
    }

    FileResult<KicadNetlist> Build() {
        KicadNetlist result;
        std::vector<std::u16string> names;
        for (const RawChip& chip : chips_) {
            names.push_back(chip.name);
        }
        // chipNames[c] is the new name of chips_[c]; chips are renamed in order of first mention
        // in the file.
        const std::vector<std::u16string> chipNames =
            StorableNames(names, NameKind::Chip, {}, result.nameChanges);
        names.clear();
        for (const RawNet& net : nets_) {
            names.push_back(net.name);
        }
        const std::vector<std::u16string> netNames =
            StorableNames(names, NameKind::Net, {}, result.nameChanges);

        ImportedChips chips;
        for (size_t c = 0; c < chips_.size(); ++c) {
            const RawChip& chip = chips_[c];
            // Chips that took their library part's pins are not completed with missing lower
            // numbers.
            if (auto error = chips.AddChip(chipNames[c], !chip.partListsPins, chip.line)) {
                return *error;
            }
            // Pin names are mapped per chip; the same number met twice keeps one new name.
            std::vector<std::u16string> distinct;
            // Each raw pin name is renamed once, so two pins "1" both get the same new name;
            // StorableNames would otherwise treat them as two things and suffix the second.
            std::unordered_map<std::u16string, size_t> pinIndex;
            for (const RawPin& pin : chip.pins) {
                if (pinIndex.emplace(pin.name, distinct.size()).second) {
                    distinct.push_back(pin.name);
                }
            }
            const std::vector<std::u16string> pinNames =
                StorableNames(distinct, NameKind::Pin, chipNames[c], result.nameChanges);
            for (const RawPin& pin : chip.pins) {
                if (auto error = chips.AddPin(chipNames[c], pinNames[pinIndex.at(pin.name)],
                                              pin.net, pin.line)) {
                    return *error;
                }
            }
        }
        FileResult<std::vector<Chip>> table =
            chips.Finish([&netNames](int32_t net) -> const std::u16string& {
                return netNames[static_cast<size_t>(net)];
            });
        if (!table.ok()) {
            return table.error();
        }
        // Chips come back from Finish sorted by name; nets stay in file order, with their flag
        // false.
        result.document.Chips = std::move(table).value();
        for (const std::u16string& name : netNames) {
            result.document.Nets.push_back(Net{name, false});
        }
        return result;
    }

    std::unordered_map<std::u16string, Node> parts_;
    std::vector<RawChip> chips_;
    std::unordered_map<std::u16string, size_t> chipIndex_;
    std::vector<RawNet> nets_;
};

}  // namespace

// Errors from here carry no path; ReadKicadNetlistFile adds it.
FileResult<KicadNetlist> ParseKicadNetlist(std::string_view bytes) {
    FileResult<SExpression> expression = SExpression::Parse(bytes);
    if (!expression.ok()) {
        return expression.error();
    }
    return KicadReader().Read(expression.value().Root());
}

FileResult<KicadNetlist> ReadKicadNetlistFile(std::u16string_view path, FileSystemCalls& calls) {
    // A file over kMaxKicadNetlistBytes is refused by ReadFileBytes before any parsing.
    FileResult<std::string> bytes =
        ReadFileBytes(std::filesystem::path(Utf16ToUtf8(path)), calls, kMaxKicadNetlistBytes);
    FileResult<KicadNetlist> netlist =
        bytes.ok() ? ParseKicadNetlist(bytes.value()) : FileResult<KicadNetlist>(bytes.error());
    // The path is attached to read errors and parse errors alike; a successful result carries
    // none.
    if (!netlist.ok()) {
        netlist.error().path = std::u16string(path);
    }
    return netlist;
}

}  // namespace kavrel
