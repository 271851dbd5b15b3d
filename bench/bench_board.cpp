/*
 * Builds synthetic boards of a fixed shape for the benchmarks and keeps one per size. ShapeOf
 * gives the counts for each size. BenchBoard spreads the pins over the chips and names each chip
 * by kind. It puts each connected pin on GND, on VCC or on one of the other nets in turn, then
 * sorts the nets. SharedBoard builds a size only on its first request and hands out a reference to
 * the copy kept in a function-local static map.
 */
#include "bench_board.h"

#include <map>
#include <vector>

#include "model/net_operations.h"
#include "model/text_columns.h"

namespace kavrel::bench {

BoardShape ShapeOf(BoardSize size) {
    // Every size other than L gets the XL shape.
    return size == BoardSize::L ? BoardShape{9900, 100000, 9900, 1000}
                                : BoardShape{9900, 320000, 9900, 3200};
}

const char* BoardLabel(BoardSize size) {
    return size == BoardSize::L ? "L" : "XL";
}

namespace {

// Chip kinds in blocks, so that every jump button finds its rows.
std::u16string ChipName(int32_t position, int32_t chips, bool japanese) {
    static const char16_t* const kinds[] = {u"C", u"R", u"U", u"IC", u"D", u"L", u"CN"};
    static const int32_t sharePercent[] = {40, 30, 15, 5, 4, 3, 3};
    int32_t first = 1;
    for (size_t k = 0; k < std::size(kinds); ++k) {
        // The last kind takes all remaining positions. With 9 900 chips, C gets 3 960, R 2 970, U
        // 1 485, IC 495, D 396 and L 297, and CN runs from 9 604 on; so position 3 961 becomes
        // "R1".
        const int32_t count = k + 1 == std::size(kinds) ? chips : chips * sharePercent[k] / 100;
        if (position < first + count) {
            const std::u16string kind = japanese ? std::u16string(u"部品") + kinds[k] : kinds[k];
            return kind + DecimalText(position - first + 1);
        }
        first += count;
    }
    // Reached only when the position lies past the last kind's range, which never happens for
    // positions 1 to chips.
    return u"X" + DecimalText(position);
}

}  // namespace

Document BenchBoard(BoardSize size, bool japaneseNames) {
    const BoardShape shape = ShapeOf(size);
    Document document;
    document.Chips.reserve(static_cast<size_t>(shape.chips));
    // Each chip's last pin stays unconnected, so L has 100 000 − 9 900 = 90 100 connected pins and
    // a rail stride of 90; XL has 310 100 and 96.
    const int32_t connected = shape.pins - shape.chips;
    const int32_t railStride = connected / shape.railPins;
    const int32_t otherNets = shape.nets - 2;
    std::vector<std::u16string> otherNames(static_cast<size_t>(otherNets));
    int32_t wire = 0;
    int32_t onGround = 0;
    int32_t onSupply = 0;
    int32_t nextOther = 0;
    for (int32_t c = 1; c <= shape.chips; ++c) {
        // Pins are spread evenly and the first pins % chips chips get one more: on L each chip
        // gets 10 pins and chips 1 to 1 000 get 11.
        const int32_t pinCount = shape.pins / shape.chips + (c <= shape.pins % shape.chips ? 1 : 0);
        Chip chip{ChipName(c, shape.chips, japaneseNames), {}, false};
        chip.Pins.reserve(static_cast<size_t>(pinCount));
        for (int32_t p = 1; p <= pinCount; ++p) {
            ChipPin pin{DecimalText(p), {}};
            if (p < pinCount) {
                // On L, wires 0, 90, 180… go to GND and wires 1, 91, 181… to VCC until each rail
                // has 1 000 pins; 1 000 × 90 stays within 90 100 wires, so both rails fill.
                if (wire % railStride == 0 && onGround < shape.railPins) {
                    pin.NetName = u"GND";
                    ++onGround;
                } else if (wire % railStride == 1 && onSupply < shape.railPins) {
                    pin.NetName = u"VCC";
                    ++onSupply;
                } else {
                    // The remaining wires cycle through the nets-minus-two other nets, so a net's
                    // pins are spread over the whole board; the slot's name is set once, from the
                    // first pin that lands on it.
                    std::u16string& name = otherNames[static_cast<size_t>(nextOther++ % otherNets)];
                    if (name.empty()) {
                        name = chip.Name + u"-" + pin.Name;  // named after its first pin
                    }
                    pin.NetName = name;
                }
                ++wire;
            }
            chip.Pins.push_back(std::move(pin));
        }
        document.Chips.push_back(std::move(chip));
    }
    document.Nets.reserve(static_cast<size_t>(shape.nets));
    document.Nets.push_back(Net{u"GND", false});
    document.Nets.push_back(Net{u"VCC", false});
    for (std::u16string& name : otherNames) {
        document.Nets.push_back(Net{std::move(name), false});
    }
    // Sorting runs after GND, VCC and the other nets are all in place.
    SortNets(document);
    return document;
}

const Document& SharedBoard(BoardSize size) {
    static std::map<BoardSize, Document> boards;
    auto found = boards.find(size);
    if (found == boards.end()) {
        // Built on first request. std::map nodes don't move on later inserts, so references
        // already handed out stay valid for the whole run.
        found = boards.emplace(size, BenchBoard(size)).first;
    }
    return found->second;
}

}  // namespace kavrel::bench
