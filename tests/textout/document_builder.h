#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "model/document.h"

namespace kavrel::testing {

// A chip whose pins are named 1, 2, ... and carry the given net names ("" = unconnected).
inline Chip MakeChip(std::u16string name, std::initializer_list<std::u16string> netNames) {
    Chip chip{std::move(name), {}, false};
    int pinNumber = 1;
    for (const std::u16string& netName : netNames) {
        const std::string digits = std::to_string(pinNumber++);
        chip.Pins.push_back({std::u16string(digits.begin(), digits.end()), netName});
    }
    return chip;
}

inline Net MakeNet(std::u16string name) {
    return Net{std::move(name), false};
}

// Nets VCC, GND, NC; chips C1 (VCC, GND) and U1 (VCC, GND, NC, unconnected).
inline Document PowerExample() {
    Document document;
    document.Nets = {MakeNet(u"VCC"), MakeNet(u"GND"), MakeNet(u"NC")};
    document.Chips = {MakeChip(u"C1", {u"VCC", u"GND"}),
                      MakeChip(u"U1", {u"VCC", u"GND", u"NC", u""})};
    return document;
}

}  // namespace kavrel::testing
