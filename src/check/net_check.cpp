/*
 * Checks one document's nets, chips and pins and returns the problems found as Findings.
 * NetChecker runs four passes over the read-only document in a fixed order: IndexNets maps each
 * net name to its first position and zeroes a usage table, CheckNetNames and CheckChips add
 * findings while CheckChips also counts the pins on each net, and CheckNetUse reads those counts,
 * so it has to run last. Findings are gathered in pass order and then stable-sorted by kind. The
 * maps hold string views into the document, so it must not change while a checker exists.
 */
#include "check/net_check.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "files/name_check.h"
#include "model/blank_trim.h"
#include "model/name_rules.h"
#include "model/text_columns.h"

namespace kavrel {

namespace {

// Every name is checked against the netlist files' rules: they forbid all the project file forbids
// and more (a chip name's "-", the brackets), so a name that passes survives both files.
constexpr NameUse kFileRules = NameUse::NetlistFile;

// What keeps a name of `kind` out of the files, as NameProblem says it (plain ASCII names skip
// the code page converter there).
std::u16string FileProblem(std::u16string_view name, NameKind kind) {
    // An empty result means the name passes; otherwise the text is appended to the message right
    // after the quoted name.
    return NameProblem(name, kind, kFileRules);
}

// A per-chip finding lists at most this many pin names; the rest are counted.
constexpr size_t kListedPins = 20;

// Pin count and first pin of one net name, kept at the table position of the first net with that
// name.
struct NetUse {
    int32_t pins = 0;
    int32_t chip = 0;  // the first pin on the net
    int32_t pin = 0;
};

// Wraps a name in 「」 for the Japanese messages.
std::u16string Quoted(std::u16string_view name) {
    return u"「" + std::u16string(name) + u"」";
}

// `pin` is 1-based: chip "U1" whose third pin is named "A0" gives "U1-A0" for pin 3, the same "-"
// form IsAutomaticNetName looks for.
std::u16string PinReference(const Chip& chip, int32_t pin) {
    return chip.Name + u"-" + chip.Pins[static_cast<size_t>(pin - 1)].Name;
}

// Names at most kListedPins pins, then ", …": with 25 pins the first 20 names are listed; ListPins
// states the full count separately.
std::u16string PinList(const Chip& chip, const std::vector<int32_t>& pins) {
    std::u16string text;
    for (size_t i = 0; i < pins.size() && i < kListedPins; ++i) {
        if (i > 0) {
            text += u", ";
        }
        text += chip.Pins[static_cast<size_t>(pins[i] - 1)].Name;
    }
    if (pins.size() > kListedPins) {
        text += u", …";
    }
    return text;
}

// Any "-" counts, so a typed name such as "A-B" also gets an info finding even when the net is not
// marked AutoNamed.
bool IsAutomaticNetName(const Net& net) {
    return net.AutoNamed || net.Name.find(u'-') != std::u16string::npos;
}

class NetChecker {
  public:
    explicit NetChecker(const Document& document) : document_(document) {}

    // IndexNets must run first, and CheckChips before CheckNetUse, which reads the counts it
    // fills. Because FindingKind lists error kinds before warning kinds and warnings before info,
    // sorting by kind also orders by severity, and the stable sort keeps table order within a
    // kind. findings_ is moved out, so Run is meant to be called once.
    std::vector<Finding> Run() {
        IndexNets();
        CheckNetNames();
        CheckChips();
        CheckNetUse();
        std::stable_sort(findings_.begin(), findings_.end(),
                         [](const Finding& a, const Finding& b) {
                             return static_cast<int>(a.kind) < static_cast<int>(b.kind);
                         });
        return std::move(findings_);
    }

  private:
    // The returned reference points into findings_ and is only good until the next Add, which may
    // reallocate; callers set its fields before adding anything else.
    Finding& Add(FindingKind kind, std::u16string message) {
        Finding& finding = findings_.emplace_back();
        finding.kind = kind;
        finding.message = std::move(message);
        return finding;
    }

    // emplace keeps the existing entry for a repeated name, so each name maps to its first
    // position. uses_ gets one extra slot so that 1-based positions index it directly; slot 0
    // stays unused.
    void IndexNets() {
        netByName_.reserve(document_.Nets.size());
        for (int32_t position = 1; position <= document_.NetCount(); ++position) {
            netByName_.emplace(document_.NetAt(position).Name, position);
        }
        uses_.assign(document_.Nets.size() + 1, NetUse{});
    }

    void CheckNetNames() {
        // Nets grouped by their trimmed names; only names met twice get a group.
        std::unordered_map<std::u16string_view, int32_t> firstByTrimmed;
        firstByTrimmed.reserve(document_.Nets.size());
        std::map<int32_t, std::vector<int32_t>> twins;  // first position -> every position
        for (int32_t position = 1; position <= document_.NetCount(); ++position) {
            const Net& net = document_.NetAt(position);
            CheckNetName(net, position);
            // Keys are trimmed views into the net names. With " VCC" at position 2 and "VCC" at
            // position 5, the emplace at 5 fails and twins[2] becomes {2, 5}.
            const auto [first, added] = firstByTrimmed.emplace(TrimBlanks(net.Name), position);
            if (!added) {
                std::vector<int32_t>& group = twins[first->second];
                // The first net joins its group only once, when the group is created at the name's
                // second sighting.
                if (group.empty()) {
                    group.push_back(first->second);
                }
                group.push_back(position);
            }
            if (IsAutomaticNetName(net)) {
                Finding& finding =
                    Add(FindingKind::AutomaticNetName,
                        u"ネット" + Quoted(net.Name) + u"は自動作成された名前のままです。");
                finding.net = position;
                finding.netName = net.Name;
            }
        }
        // twins is ordered by first position, so duplicate-name findings come in the table order
        // of each name's first net.
        for (const auto& [first, group] : twins) {
            std::vector<std::u16string_view> names;
            // Only distinct exact spellings are collected: three nets named "VCC" give one
            // spelling and a count of 3, while " VCC" and "VCC" give two spellings joined by と.
            for (const int32_t position : group) {
                const std::u16string_view name = document_.NetAt(position).Name;
                if (std::find(names.begin(), names.end(), name) == names.end()) {
                    names.push_back(name);
                }
            }
            std::u16string message = u"ネット名";
            if (names.size() == 1) {
                message += Quoted(names[0]) + u"が" +
                           DecimalText(static_cast<int64_t>(group.size())) + u"つあります。";
            } else {
                for (size_t i = 0; i < names.size(); ++i) {
                    message += (i > 0 ? u"と" : u"") + Quoted(names[i]);
                }
                message += u"は、前後の空白を除くと同じ名前になります。";
            }
            Finding& finding = Add(FindingKind::DuplicateNetName, std::move(message));
            // The finding points at the group's second net, the first one that repeats a name.
            finding.net = group[1];
            finding.netName = document_.NetAt(group[1]).Name;
        }
    }

    // An empty or blank-only name gets its own message and skips the file rules, so each net has
    // at most one UnstorableName finding.
    void CheckNetName(const Net& net, int32_t position) {
        std::u16string message;
        if (TrimBlanks(net.Name).empty()) {
            message = net.Name.empty() ? u"名前のないネットがあります。"
                                       : u"空白だけのネット名" + Quoted(net.Name) + u"があります。";
        } else if (std::u16string problem = FileProblem(net.Name, NameKind::Net);
                   !problem.empty()) {
            message = u"ネット名" + Quoted(net.Name) + problem;
        } else {
            return;
        }
        Finding& finding = Add(FindingKind::UnstorableName, std::move(message));
        finding.net = position;
        finding.netName = net.Name;
    }

    // sortedNames is reused across chips to keep its storage. A chip without pins gets only its
    // name check and a ChipWithoutPins finding.
    void CheckChips() {
        std::vector<std::u16string_view> sortedNames;
        for (int32_t chipPosition = 1; chipPosition <= document_.ChipCount(); ++chipPosition) {
            const Chip& chip = document_.ChipAt(chipPosition);
            CheckChipName(chip, chipPosition);
            if (chip.Pins.empty()) {
                Add(FindingKind::ChipWithoutPins,
                    u"部品" + Quoted(chip.Name) + u"にはピンがありません。")
                    .chip = chipPosition;
                continue;
            }
            std::vector<int32_t> unconnected;
            std::vector<int32_t> onNoConnection;
            for (int32_t pinPosition = 1; pinPosition <= chip.PinCount(); ++pinPosition) {
                const ChipPin& pin = chip.Pins[static_cast<size_t>(pinPosition - 1)];
                CheckPinName(chip, chipPosition, pinPosition);
                // An empty net name means unconnected; it is never looked up.
                if (pin.NetName.empty()) {
                    unconnected.push_back(pinPosition);
                    continue;
                }
                // A pin on "NC" is listed even when an "NC" net is registered; in that case the
                // lookup below still counts it toward that net.
                if (pin.NetName == kNoConnectionNet) {
                    onNoConnection.push_back(pinPosition);
                }
                const auto net = netByName_.find(pin.NetName);
                // An unregistered name is an error, except "NC", which stands for no connection
                // even without an "NC" net.
                if (net == netByName_.end()) {
                    if (pin.NetName != kNoConnectionNet) {
                        Finding& finding =
                            Add(FindingKind::UnknownNet,
                                u"部品" + Quoted(chip.Name) + u"のピン" + Quoted(pin.Name) +
                                    u"のネット" + Quoted(pin.NetName) + u"は登録されていません。");
                        finding.chip = chipPosition;
                        finding.pin = pinPosition;
                        finding.netName = pin.NetName;
                    }
                    continue;
                }
                NetUse& use = uses_[static_cast<size_t>(net->second)];
                // Chips and their pins are visited in table order, so the first pin counted on a
                // net, recorded here, is its first pin in the tables.
                if (use.pins++ == 0) {
                    use.chip = chipPosition;
                    use.pin = pinPosition;
                }
            }
            CheckPinNamesDiffer(chip, chipPosition, sortedNames);
            ListPins(FindingKind::UnconnectedPins, u"の未接続ピン", chip, chipPosition,
                     std::move(unconnected));
            ListPins(FindingKind::NoConnectionPins, u"のNCピン", chip, chipPosition,
                     std::move(onNoConnection));
        }
    }

    // Unlike net names, a chip name of blanks only is not singled out; it goes through the file
    // rules.
    void CheckChipName(const Chip& chip, int32_t chipPosition) {
        std::u16string message;
        if (chip.Name.empty()) {
            message = u"名前のない部品があります。";
        } else if (std::u16string problem = FileProblem(chip.Name, NameKind::Chip);
                   !problem.empty()) {
            message = u"部品名" + Quoted(chip.Name) + problem;
        } else {
            return;
        }
        Add(FindingKind::UnstorableName, std::move(message)).chip = chipPosition;
    }

    void CheckPinName(const Chip& chip, int32_t chipPosition, int32_t pinPosition) {
        const std::u16string& name = chip.Pins[static_cast<size_t>(pinPosition - 1)].Name;
        std::u16string problem = FileProblem(name, NameKind::Pin);
        if (problem.empty()) {
            return;
        }
        Finding& finding = Add(FindingKind::UnstorableName,
                               u"部品" + Quoted(chip.Name) + u"のピン名" + Quoted(name) + problem);
        finding.chip = chipPosition;
        finding.pin = pinPosition;
    }

    // One finding per pin name the chip holds more than once, at its second pin.
    void CheckPinNamesDiffer(const Chip& chip, int32_t chipPosition,
                             std::vector<std::u16string_view>& sortedNames) {
        // The views point at this chip's pin names and are only used before the next chip.
        sortedNames.clear();
        for (const ChipPin& pin : chip.Pins) {
            sortedNames.push_back(pin.Name);
        }
        std::sort(sortedNames.begin(), sortedNames.end());
        // Sorting puts equal names side by side, so one adjacent_find tells whether any name
        // repeats before building the map.
        if (std::adjacent_find(sortedNames.begin(), sortedNames.end()) == sortedNames.end()) {
            return;  // the usual case: every name once
        }
        std::unordered_map<std::u16string_view, int32_t> seen;
        for (int32_t pinPosition = 1; pinPosition <= chip.PinCount(); ++pinPosition) {
            const std::u16string& name = chip.Pins[static_cast<size_t>(pinPosition - 1)].Name;
            // The count reaches 2 exactly once per repeated name: names A, B, A, A give one
            // finding at pin 3.
            if (++seen[name] != 2) {
                continue;
            }
            const auto [low, high] =
                std::equal_range(sortedNames.begin(), sortedNames.end(), std::u16string_view(name));
            Finding& finding = Add(FindingKind::DuplicatePinName,
                                   u"部品" + Quoted(chip.Name) + u"に名前が" + Quoted(name) +
                                       u"のピンが" + DecimalText(high - low) + u"本あります。");
            finding.chip = chipPosition;
            finding.pin = pinPosition;
        }
    }

    // An empty list adds nothing. `pin` is the first listed pin, and `pins` keeps every position
    // even when the message names only the first kListedPins.
    void ListPins(FindingKind kind, std::u16string_view what, const Chip& chip,
                  int32_t chipPosition, std::vector<int32_t> pins) {
        if (pins.empty()) {
            return;
        }
        Finding& finding = Add(kind, u"部品" + Quoted(chip.Name) + std::u16string(what) + u"（" +
                                         DecimalText(static_cast<int64_t>(pins.size())) +
                                         u"本）: " + PinList(chip, pins));
        finding.chip = chipPosition;
        finding.pin = pins.front();
        finding.pins = std::move(pins);
    }

    // Relies on CheckChips having filled uses_.
    void CheckNetUse() {
        for (int32_t position = 1; position <= document_.NetCount(); ++position) {
            const Net& net = document_.NetAt(position);
            // Nets of one name share the pins on that name.
            const NetUse& use = uses_[static_cast<size_t>(netByName_.at(net.Name))];
            if (use.pins == 0) {
                Finding& finding = Add(FindingKind::EmptyNet,
                                       u"ネット" + Quoted(net.Name) + u"にはピンがありません。");
                finding.net = position;
                finding.netName = net.Name;
            } else if (use.pins == 1 && net.Name != kNoConnectionNet) {
                Finding& finding =
                    Add(FindingKind::SinglePinNet,
                        u"ネット" + Quoted(net.Name) + u"のピンは" +
                            Quoted(PinReference(document_.ChipAt(use.chip), use.pin)) +
                            u"の1本だけです。");
                finding.net = position;
                finding.netName = net.Name;
                finding.chip = use.chip;
                finding.pin = use.pin;
            }
        }
    }

    const Document& document_;
    // Views into document_'s net names.
    std::unordered_map<std::u16string_view, int32_t> netByName_;  // the first net of each name
    std::vector<NetUse> uses_;                                    // by that first position
    std::vector<Finding> findings_;
};

}  // namespace

// A fresh checker per call, so no state carries over between documents.
std::vector<Finding> CheckDocument(const Document& document) {
    return NetChecker(document).Run();
}

}  // namespace kavrel
