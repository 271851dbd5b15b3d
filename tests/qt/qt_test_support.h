/*
 * Helpers that drive a FormView the way a user would, and a sample form for tests of single
 * behaviours. ShowAndWait should come before ClickRow or any other input that depends on position,
 * because row rectangles and focus only settle once the window is exposed. ClickRow and WidgetOf
 * reach the Qt widgets through the view's lookups (listViewFor, widgetFor) for controls of the
 * form the view shows. SampleForm builds all its controls in its constructor and counts list
 * clicks in two public counters that tests read after acting.
 */
#pragma once

#include <QAbstractButton>
#include <QListView>
#include <QTest>
#include <QWidget>
#include <string>

#include "qt/form_view.h"
#include "qt/list_box_view.h"
#include "ui/controls/all_controls.h"

namespace kavrel::qt_test {

// Shows the view's form (which opens its window) and waits until the window is exposed, so focus
// and geometry are real.
inline bool ShowAndWait(FormView& view) {
    view.ViewedForm()->Show();
    QWidget* window = view.Window();
    // qWaitForWindowExposed returns false if the window is not exposed within Qt's default
    // timeout, so callers assert on the result.
    return QTest::qWaitForWindowExposed(window);
}

// Clicks row `row` of the list's view where the user would: the middle of the row.
inline void ClickRow(FormView& view, const ListBox& list, int row) {
    ListBoxView* listView = view.listViewFor(list);
    // visualRect is in viewport coordinates, which is why the click goes to the viewport rather
    // than the list view itself; a row scrolled out of sight gives a rectangle outside the
    // viewport.
    const QRect rect = listView->visualRect(listView->model()->index(row, 0));
    QTest::mouseClick(listView->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

template <class Widget>
Widget* WidgetOf(FormView& view, const Control& control) {
    // qobject_cast yields null for a widget of another type, and for null, so callers get null
    // rather than a wrong pointer.
    return qobject_cast<Widget*>(view.widgetFor(control));
}

// A window with one control of each kind, for the tests of single behaviours.
class SampleForm : public Form {
  public:
    // The reference members are bound in declaration order, and the menu items are added through
    // menu, so menu must stay declared before menuOpen, menuBar and menuExit.
    SampleForm()
        : Form(u"sample"),
          frame(Add<Frame>(u"fraBox")),
          multi(Add<ListBox>(u"lstMulti")),
          single(Add<ListBox>(u"lstSingle")),
          text(Add<TextBox>(u"txtLine")),
          memo(Add<TextBox>(u"txtMemo")),
          button(Add<CommandButton>(u"cmdGo")),
          check(Add<CheckBox>(u"chkFlag")),
          options(AddArray<OptionButton>(u"optMode", 3)),
          label(Add<Label>(u"lblNote")),
          line(Add<Line>(u"linSplit")),
          menu(AddMenu(u"mnFile", u"ファイル(&F)")),
          menuOpen(menu.AddItem(u"mnFileOpen", u"開く(&O)")),
          menuBar(menu.AddItem(u"mnFileBar", u"-")),
          menuExit(menu.AddItem(u"mnFileExit", u"終了(&X)")) {
        SetCaption(u"Sample");
        SetClientSize(6000, 4500);
        frame.SetCaption(u"枠");
        frame.SetGeometry({3000, 120, 2700, 1500});
        multi.SetSelectionMode(SelectionMode::Multi);
        multi.SetGeometry({120, 120, 1500, 2400});
        single.SetGeometry({1680, 120, 1200, 2400});
        text.SetGeometry({120, 2640, 1500, 270});
        memo.SetMultiLine(true);
        memo.SetScrollBars(ScrollBars::Vertical);
        memo.SetGeometry({120, 3000, 2700, 1200});
        button.SetCaption(u"実行\r\nする");
        button.SetGeometry({1680, 2640, 1095, 495});
        check.SetCaption(u"ソート");
        check.SetGeometry({120, 240, 1200, 255});
        check.SetContainer(&frame);
        for (int16_t i = 0; i < options.Count(); ++i) {
            // u'A' + i gives the captions 案A, 案B and 案C for i = 0, 1 and 2.
            options(i).SetCaption(u"案" + std::u16string(1, static_cast<char16_t>(u'A' + i)));
            // For i = 0, 1 and 2 the tops are 600, 900 and 1200, which are 300 apart for a height
            // of 255, so the buttons do not overlap.
            options(i).SetGeometry({120, 600 + 300 * i, 1200, 255});
            options(i).SetContainer(&frame);
        }
        label.SetCaption(u"ラベル");
        label.SetGeometry({3000, 2000, 1500, 255});
        line.SetEndpoints(3000, 1800, 5700, 1800);
        // label, line and frame are not listed, and memo comes last after the option buttons.
        SetTabOrder({&multi, &single, &text, &button, &check, &options(0), &options(1), &options(2),
                     &memo});
        for (int i = 0; i < 30; ++i) {
            // i % 26 wraps after Z, so rows 26 to 29 repeat the captions A to D, with item data 26
            // to 29; captions are not unique, but the data stays unique.
            multi.AddItem(u"row " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)), i);
        }
        single.AddItem(u"one", 1);
        single.AddItem(u"two", 2);
        single.AddItem(u"three", 3);
        // The lambdas capture this, so the form must outlive any click delivered to the lists.
        multi.onClick = [this] { ++multiClicks; };
        single.onClick = [this] { ++singleClicks; };
    }

    Frame& frame;
    ListBox& multi;
    ListBox& single;
    TextBox& text;
    TextBox& memo;
    CommandButton& button;
    CheckBox& check;
    ControlArray<OptionButton> options;
    Label& label;
    Line& line;
    MenuItem& menu;
    MenuItem& menuOpen;
    MenuItem& menuBar;
    MenuItem& menuExit;

    // These are bumped by the onClick handlers and compared by tests after ClickRow.
    int multiClicks = 0;
    int singleClicks = 0;
};

}  // namespace kavrel::qt_test
