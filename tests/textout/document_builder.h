#pragma once

#include "model/document.h"
#include "support/document_builders.h"

namespace kavrel::test {

// Nets VCC, GND, NC; chips C1 (VCC, GND) and U1 (VCC, GND, NC, unconnected).
inline Document PowerExample() {
    Document document;
    document.Nets = NetsNamed({u"VCC", u"GND", u"NC"});
    document.Chips = {ChipWithPins(u"C1", {u"VCC", u"GND"}),
                      ChipWithPins(u"U1", {u"VCC", u"GND", u"NC", u""})};
    return document;
}

// A net whose record the DK standard form wraps: DATA_BUS_ENABLE with the 14 pins of U101 and of
// U102, 28 pins of 7 and 8 characters.
inline Document LongRecordExample() {
    Document document;
    document.Nets = {NetNamed(u"DATA_BUS_ENABLE")};
    document.Chips = {ChipWithPinsOn(u"U101", 14, u"DATA_BUS_ENABLE"),
                      ChipWithPinsOn(u"U102", 14, u"DATA_BUS_ENABLE")};
    return document;
}

}  // namespace kavrel::test
