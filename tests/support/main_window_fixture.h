#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "model/document.h"
#include "support/scripted_platform.h"
#include "ui/main/form_main.h"

namespace kavrel::test {

// The main window over its document on a scripted platform. Put a document in place with
// ShowDocument, which refreshes the lists as opening a file does.
class MainWindowFixture : public ::testing::Test {
  protected:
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
