// The main window made larger than its design size by the user, and back.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "list_panel_fixture.h"
#include "model/unicode.h"

namespace kavrel::test {
namespace {

constexpr int32_t kDesignWidth = 13260;
constexpr int32_t kDesignHeight = 9315;

class FormMainResizeTest : public ListPanelTest {
  protected:
    // Every control outside the frames (a line's geometry holds its end points), by name.
    std::map<std::string, Rect> Places() const {
        std::map<std::string, Rect> places;
        for (const Control* control : form.Controls()) {
            if (control->Kind() != ControlKind::MenuItem && control->Container() == nullptr) {
                places[Utf16ToUtf8(control->DisplayName())] = control->Geometry();
            }
        }
        return places;
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
    }
};

TEST_F(FormMainResizeTest, AtTheDesignSizeEveryControlStandsWhereTheLayoutPutIt) {
    const std::map<std::string, Rect> design = Places();
    form.UserResize(kDesignWidth + 3000, kDesignHeight + 1500);
    form.UserResize(kDesignWidth, kDesignHeight);
    EXPECT_EQ(Places(), design);
    // A few places of the window's control table, as a check on the table itself.
    EXPECT_EQ(form.lstChip.Geometry(), (Rect{120, 480, 2295, 7080}));
    EXPECT_EQ(form.lstNet.Geometry(), (Rect{8760, 480, 2295, 6360}));
    EXPECT_EQ(form.frmChip.Geometry(), (Rect{5400, 7200, 7815, 2055}));

    // Smaller than the design size is the design size.
    form.UserResize(9000, 6000);
    EXPECT_EQ(form.ClientWidth(), kDesignWidth);
    EXPECT_EQ(form.ClientHeight(), kDesignHeight);
    EXPECT_EQ(Places(), design);
}

TEST_F(FormMainResizeTest, ListsTakeTheExtraSpaceAndTheRestFollowsTheEdges) {
    const std::map<std::string, Rect> design = Places();
    // An odd extra width: the chip-pin list takes the smaller half.
    for (const auto& [extraWidth, extraHeight] : {std::pair{3001, 1200}, std::pair{0, 4500}}) {
        SCOPED_TRACE(std::to_string(extraWidth) + " x " + std::to_string(extraHeight));
        form.UserResize(kDesignWidth + extraWidth, kDesignHeight + extraHeight);
        const int32_t chipShare = extraWidth / 2;
        const auto grown = [&](const char* name, int32_t right, int32_t widen, int32_t down,
                               int32_t grow) {
            Rect expected = design.at(name);
            expected.left += right;
            expected.width += widen;
            expected.top += down;
            expected.height += grow;
            EXPECT_EQ(form.Get<Control>(Utf8ToUtf16(name)).Geometry(), expected) << name;
        };
        grown("lstChip", 0, 0, 0, extraHeight);
        grown("lstChipPin", 0, chipShare, 0, extraHeight);
        grown("lstNetPin", chipShare, extraWidth - chipShare, 0, extraHeight);
        grown("lstNet", extraWidth, 0, 0, extraHeight);
        grown("txtNetName", chipShare, extraWidth - chipShare, 0, 0);
        grown("cmdScanFreePin", chipShare, 0, 0, 0);
        grown("frmNet", extraWidth, 0, 0, 0);
        grown("frmChip", chipShare, 0, extraHeight, 0);
        grown("cmdNetJumpToGND", extraWidth, 0, extraHeight, 0);
        grown("lblChip_Name", 0, 0, 0, 0);

        // Everything stays inside the window, and what stood apart still does.
        const std::map<std::string, Rect> now = Places();
        for (const auto& [name, place] : now) {
            if (name.starts_with("Line")) {
                continue;
            }
            EXPECT_TRUE(place.left >= 0 && place.top >= 0 && place.Right() <= form.ClientWidth() &&
                        place.Bottom() <= form.ClientHeight())
                << name;
            for (const auto& [other, otherPlace] : now) {
                if (name < other && !other.starts_with("Line") &&
                    !Overlap(design.at(name), design.at(other))) {
                    EXPECT_FALSE(Overlap(place, otherPlace)) << name << " and " << other;
                }
            }
        }
    }
}

}  // namespace
}  // namespace kavrel::test
