#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "model/document.h"
#include "ui/controls/scripted_platform.h"
#include "ui/main/form_main.h"

namespace kavrel::test {

// A chip whose pins are given as (pin name, net name) pairs.
inline Chip MakeChip(std::u16string name,
                     std::initializer_list<std::pair<const char16_t*, const char16_t*>> pins) {
    Chip chip;
    chip.Name = std::move(name);
    for (const auto& [pin, net] : pins) {
        chip.Pins.push_back(ChipPin{pin, net});
    }
    return chip;
}

// A chip with pins named 1..count, none connected.
inline Chip MakeChip(std::u16string name, int32_t count) {
    Chip chip;
    chip.Name = std::move(name);
    for (int32_t pin = 1; pin <= count; ++pin) {
        const std::string digits = std::to_string(pin);
        chip.Pins.push_back(ChipPin{std::u16string(digits.begin(), digits.end()), u""});
    }
    return chip;
}

inline std::vector<std::u16string> RowTexts(const ListBox& list) {
    std::vector<std::u16string> texts;
    for (const ListRow& row : list.Rows()) {
        texts.push_back(row.text);
    }
    return texts;
}

inline std::vector<RowTie> RowTies(const ListBox& list) {
    std::vector<RowTie> ties;
    for (const ListRow& row : list.Rows()) {
        ties.push_back(row.tie);
    }
    return ties;
}

// The main window after start-up, on a scripted platform. Put the document in place with
// ShowDocument, which refreshes the lists as opening a file does.
class ListPanelTest : public ::testing::Test {
  protected:
    ListPanelTest() { form.Show(); }

    void ShowDocument(Document replacement) {
        document = std::move(replacement);
        form.RefreshChipList();
        form.RefreshNetList();
        form.lstChip.SetCurrent(0);
        form.lstNet.SetCurrent(0);
    }

    Document document;
    ScriptedPlatform platform;
    FormMain form{document, platform};
};

}  // namespace kavrel::test

// Readable failures for the list types.
namespace kavrel {
inline void PrintTo(const RowTie& tie, std::ostream* out) {
    *out << "{chip " << tie.chip << ", pin " << tie.pin << "}";
}
}  // namespace kavrel
