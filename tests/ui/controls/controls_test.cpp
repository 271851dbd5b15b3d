/*
 * Exercises the form model: controls are added to a Form by name, singly or as indexed arrays.
 * User actions arrive through User* calls that are ignored while the control or its container is
 * disabled, hidden or locked, as each test shows. SetValue on option and check boxes runs the
 * click handler only when the value really changes. Observers added to a form hear changes to its
 * controls and to the form, then its destruction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/all_controls.h"

namespace kavrel {
namespace {

TEST(OptionButton, ChoosingOneUnchoosesTheOthersOfItsContainer) {
    Form form(u"f");
    auto& frame = form.Add<Frame>(u"Frame1");
    // Array members are reached with parentheses, counting from 0.
    auto options = form.AddArray<OptionButton>(u"opt", 3);
    for (OptionButton* option : options) {
        // Moving the three into the frame makes them one group, apart from options left on the
        // form's client area.
        option->SetContainer(&frame);
    }
    auto& outside = form.Add<OptionButton>(u"optOutside");  // another group: the client area
    outside.SetValue(true);
    std::vector<int16_t> clicks;
    for (OptionButton* option : options) {
        option->onClick = [&clicks, option] { clicks.push_back(option->Index()); };
    }

    // Trace: choosing 1, then 2, clicks each once; the repeat changes nothing; UserChoose on 0
    // clicks and clears 2, giving clicks 1, 2, 0.
    options(1).SetValue(true);
    options(2).SetValue(true);
    options(2).SetValue(true);  // already chosen: nothing
    options(0).UserChoose();
    EXPECT_EQ(clicks, (std::vector<int16_t>{1, 2, 0}));
    EXPECT_TRUE(options(0).Value());
    EXPECT_FALSE(options(1).Value());
    EXPECT_FALSE(options(2).Value());
    EXPECT_TRUE(outside.Value());
    // Group() holds every option in the same container, the chosen one included.
    EXPECT_EQ(options(0).Group().size(), 3u);

    options(0).SetValue(false);  // unchoosing runs no click
    EXPECT_EQ(clicks.size(), 3u);
    frame.SetEnabled(false);  // a disabled frame takes no input for its options
    options(1).UserChoose();
    // The choice is refused, so all three stay unchosen.
    EXPECT_FALSE(options(1).Value());
}

TEST(CheckBox, EveryChangeOfValueRunsTheClick) {
    Form form(u"f");
    auto& box = form.Add<CheckBox>(u"chk");
    int clicks = 0;
    box.onClick = [&] { ++clicks; };
    // Only a change clicks: the second SetValue(1) adds nothing.
    box.SetValue(1);
    box.SetValue(1);
    EXPECT_EQ(clicks, 1);
    box.UserToggle();
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(clicks, 2);
    // Only 0 and 1 are accepted; 2 throws invalid_argument.
    EXPECT_THROW(box.SetValue(2), std::invalid_argument);
    box.SetEnabled(false);
    // While disabled, UserToggle neither flips the value nor clicks.
    box.UserToggle();
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(clicks, 2);
}

TEST(TextBox, KeyDownCarriesCodeAndModifiersAndLockingStopsTyping) {
    Form form(u"f");
    auto& box = form.Add<TextBox>(u"txt");
    std::vector<std::pair<int16_t, int16_t>> keys;
    box.onKeyDown = [&](int16_t code, int16_t shift) { keys.emplace_back(code, shift); };
    box.UserKeyDown(kKeyEnter, 0);
    box.UserKeyDown(kKeyUp, kShiftMask | kCtrlMask);
    box.UserKeyDown(kKeyDown, kAltMask);
    // The expected numbers give kKeyEnter, kKeyUp and kKeyDown as 13, 38 and 40, kShiftMask |
    // kCtrlMask as 3 and kAltMask as 4.
    EXPECT_EQ(keys, (std::vector<std::pair<int16_t, int16_t>>{{13, 0}, {38, 3}, {40, 4}}));

    box.UserType(u"GND");
    EXPECT_EQ(box.Text(), u"GND");
    box.SetLocked(true);
    box.UserType(u"VCC");
    EXPECT_EQ(box.Text(), u"GND");
    box.SetText(u"VCC");  // the program can still write a locked box
    EXPECT_EQ(box.Text(), u"VCC");
    box.UserKeyDown(kKeyEnter, 0);  // and keys still arrive
    EXPECT_EQ(keys.size(), 4u);
    std::vector<int32_t> doubleClicked;
    box.onDblClick = [&](int32_t line) { doubleClicked.push_back(line); };
    box.UserDoubleClick(2);  // and so do double-clicks
    // Once hidden, neither keys nor double-clicks reach the handlers.
    box.SetVisible(false);
    box.UserKeyDown(kKeyEnter, 0);
    box.UserDoubleClick(1);
    EXPECT_EQ(keys.size(), 4u);
    EXPECT_EQ(doubleClicked, std::vector<int32_t>{2});
}

TEST(Form, FindsControlsByNameAndIndexAndRefusesDuplicates) {
    Form form(u"f");
    auto chips = form.AddArray<TextBox>(u"txtChip", 2);
    auto& list = form.Add<ListBox>(u"lstChip");
    EXPECT_EQ(form.Find(u"txtChip", 1), &chips(1));
    // An array member is not found by its name without an index.
    EXPECT_EQ(form.Find(u"txtChip"), nullptr);
    EXPECT_EQ(&form.Get<ListBox>(u"lstChip"), &list);
    // Get checks the type, so asking for a ListBox as a TextBox throws out_of_range.
    EXPECT_THROW(form.Get<TextBox>(u"lstChip"), std::out_of_range);
    // A name already used is refused, whatever the new control's type.
    EXPECT_THROW(form.Add<Label>(u"lstChip"), std::invalid_argument);
    // The array holds indices 0 and 1 only.
    EXPECT_THROW(chips(2), std::out_of_range);
    EXPECT_EQ(chips(1).DisplayName(), u"txtChip(1)");
    EXPECT_EQ(list.DisplayName(), u"lstChip");
}

TEST(Form, LifeCycleTabOrderAndFocus) {
    Form form(u"f");
    auto& hidden = form.Add<CommandButton>(u"cmdHidden");
    auto& list = form.Add<ListBox>(u"lst");
    auto& box = form.Add<TextBox>(u"txt");
    auto& label = form.Add<Label>(u"lbl");
    hidden.SetVisible(false);
    form.SetTabOrder({&hidden, &list, &box});
    // SetTabOrder numbers the listed controls from 0 in list order, hidden ones included; the
    // unlisted label keeps -1.
    EXPECT_EQ(hidden.TabIndex(), 0);
    EXPECT_EQ(box.TabIndex(), 2);
    EXPECT_EQ(label.TabIndex(), -1);

    std::vector<std::string> events;
    form.onLoad = [&] { events.push_back("load"); };
    form.onResize = [&] { events.push_back("resize"); };
    form.onUnload = [&] { events.push_back("unload"); };
    form.Load();
    form.Show();
    EXPECT_TRUE(form.IsShown());
    EXPECT_EQ(form.Focused(), &list);  // the first tab stop that can take input
    EXPECT_FALSE(form.SetFocus(hidden));
    EXPECT_TRUE(box.HasFocus() == false && form.SetFocus(box) && box.HasFocus());
    form.SetClientSize(100, 200);
    form.UserResize(300, 300);  // not resizable: ignored
    EXPECT_EQ(form.ClientWidth(), 100);
    form.Close();
    EXPECT_FALSE(form.IsShown());
    // The ignored UserResize leaves the width at 100 and adds no event; Close raises unload last.
    EXPECT_EQ(events, (std::vector<std::string>{"load", "resize", "resize", "unload"}));
}

TEST(Form, DefaultAndCancelButtons) {
    Form form(u"f");
    auto& ok = form.Add<CommandButton>(u"cmdOK");
    form.Add<CommandButton>(u"cmdOther");
    // Buttons start with no role, and one button can hold both roles.
    EXPECT_EQ(form.DefaultButton(), nullptr);
    ok.SetDefault(true);
    ok.SetCancel(true);
    EXPECT_EQ(form.DefaultButton(), &ok);
    EXPECT_EQ(form.CancelButton(), &ok);
}

TEST(Form, ObserversHearControlAndFormChangesAndTheEnd) {
    struct Log : ViewObserver {
        std::vector<std::string> entries;
        void ControlChanged(Control& c, ControlChange change) override {
            entries.push_back(std::string(c.Name().begin(), c.Name().end()) + ":" +
                              std::to_string(static_cast<int>(change)));
        }
        void FormChanged(Form&, FormChange change) override {
            entries.push_back("form:" + std::to_string(static_cast<int>(change)));
        }
        void FormDestroyed(Form&) override { entries.push_back("destroyed"); }
    } log;
    {
        Form form(u"f");
        auto& button = form.Add<CommandButton>(u"b");
        // The observer is added after the button exists and still hears its changes.
        form.AddObserver(log);
        button.SetCaption(u"x");
        button.SetCaption(u"x");  // unchanged: no notification
        form.SetCaption(u"t");
    }
    EXPECT_EQ(log.entries, (std::vector<std::string>{
                               "b:" + std::to_string(int(ControlChange::Caption)),
                               "form:" + std::to_string(int(FormChange::Caption)), "destroyed"}));
}

TEST(MenuItem, ItemsSeparatorsAccessKeysAndChoosing) {
    Form form(u"f");
    // "&" marks the access key, so "(&F)" gives F.
    auto& file = form.AddMenu(u"mnFile", u"ファイル(&F)");
    auto& save = file.AddItem(u"mnFileSave", u"上書き保存(&S)");
    // A caption of "-" makes a separator.
    auto& bar = file.AddItem(u"mnFileBar0", u"-");
    // "&&" is a literal ampersand, so this item has no access key and AccessKey gives 0.
    auto& import = file.AddItem(u"mnFileImport", u"A&&B");
    EXPECT_EQ(form.MenuBar(), (std::vector<MenuItem*>{&file}));
    EXPECT_EQ(file.Items(), (std::vector<MenuItem*>{&save, &bar, &import}));
    EXPECT_EQ(save.Parent(), &file);
    EXPECT_EQ(file.AccessKey(), u'F');
    EXPECT_EQ(import.AccessKey(), 0);
    EXPECT_TRUE(bar.IsSeparator());
    EXPECT_EQ(&form.Get<MenuItem>(u"mnFileSave"), &save);
    int chosen = 0;
    save.onClick = [&] { ++chosen; };
    save.UserChoose();
    file.SetEnabled(false);
    // With its parent menu disabled the item ignores the choice, so only the first UserChoose
    // counts.
    save.UserChoose();
    EXPECT_EQ(chosen, 1);
}

}  // namespace
}  // namespace kavrel
