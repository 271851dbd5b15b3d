#pragma once

#include <cstdint>
#include <string>

#include "model/document.h"

namespace kavrel::bench {

// The boards the benchmarks run on. L: 9 900 chips, 100 000 pins, 9 900 nets, GND and VCC with
// 1 000 pins each, every other net named after a pin ("C12-1", as the wiring buttons name them).
// XL: the same tables with 320 000 pins (GND and VCC 3 200 each). Each chip's last pin is
// unconnected, so the "ピン" view lists 9 900 pins; the nets are sorted.
enum class BoardSize { L, XL };

struct BoardShape {
    int32_t chips = 0;
    int32_t pins = 0;
    int32_t nets = 0;
    int32_t railPins = 0;  // pins on GND and on VCC each
};

BoardShape ShapeOf(BoardSize size);
const char* BoardLabel(BoardSize size);

// `japaneseNames`: chip names in kanji (the netlist and project files then need CP932 encoding).
Document BenchBoard(BoardSize size, bool japaneseNames = false);

// The board built once per size and kept for the whole run.
const Document& SharedBoard(BoardSize size);

}  // namespace kavrel::bench
