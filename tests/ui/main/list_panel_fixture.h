#pragma once

#include "support/document_builders.h"
#include "support/list_rows.h"
#include "support/main_window_fixture.h"

namespace kavrel::test {

// The main window after start-up, on a scripted platform.
class ListPanelTest : public MainWindowFixture {
  protected:
    ListPanelTest() { form.Show(); }
};

}  // namespace kavrel::test
