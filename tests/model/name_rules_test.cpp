/*
 * Checks which character, if any, makes a chip, pin or net name unusable in the document, in a
 * netlist file or in a project file. It also checks that the storable-name tests used by commands
 * refuse empty names as well. FirstForbiddenCharacter reports the offending character, or nothing
 * when the name passes.
 */
#include "model/name_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace kavrel::test {
namespace {

// Each case gives the expected character, and std::nullopt means the name passes in that use. The
// same text can pass in one use and fail in another, as USB-OTG1 and A[1] show.
TEST(NameRules, WhatEachKindOfNameMayNotHoldWhere) {
    struct Case {
        std::u16string name;
        NameKind kind;
        NameUse use;
        std::optional<char16_t> forbidden;
    };
    const Case cases[] = {
        // A chip name ends at the first "-" of a pin reference, in the document and the netlist.
        {u"USB-OTG1", NameKind::Chip, NameUse::Document, u'-'},
        {u"USB-OTG1", NameKind::Chip, NameUse::NetlistFile, u'-'},
        {u"USB-OTG1", NameKind::Chip, NameUse::ProjectFile, std::nullopt},
        // Pin names are free text until a file must carry them.
        {u"A,B", NameKind::Pin, NameUse::Document, std::nullopt},
        {u"A,B", NameKind::Pin, NameUse::ProjectFile, u','},
        {u"A[1]", NameKind::Pin, NameUse::NetlistFile, u'['},
        {u"A[1]", NameKind::Pin, NameUse::ProjectFile, std::nullopt},
        {u"BUS]", NameKind::Net, NameUse::Document, u']'},
        {u"U1-1", NameKind::Net, NameUse::NetlistFile, std::nullopt},
        {u"a\nb", NameKind::Net, NameUse::ProjectFile, u'\n'},
        {u"a\rb", NameKind::Chip, NameUse::NetlistFile, u'\r'},
        {u"ＧＮＤ", NameKind::Net, NameUse::NetlistFile, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstForbiddenCharacter(c.name, c.kind, c.use), c.forbidden)
            << static_cast<int>(c.kind) << "/" << static_cast<int>(c.use);
    }
}

// Storability adds an emptiness rule to the character rules. "U-1" is refused as a chip name and
// "A,B" as a net name, while "U1-1" is accepted as a net name.
TEST(NameRules, CommandsRefuseEmptyNamesToo) {
    EXPECT_TRUE(IsStorableChipName(u"U1"));
    EXPECT_FALSE(IsStorableChipName(u""));
    EXPECT_FALSE(IsStorableChipName(u"U-1"));
    EXPECT_TRUE(IsStorableNetName(u"U1-1"));
    EXPECT_FALSE(IsStorableNetName(u""));
    EXPECT_FALSE(IsStorableNetName(u"A,B"));
}

}  // namespace
}  // namespace kavrel::test
