// The widget tests need one QApplication; they run on Qt's offscreen platform unless the
// environment names another one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <cstdlib>

#include "qt/font_resolver.h"

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // Qt's file dialog keeps its column widths and history in the user's settings; the tests
    // must neither read what a person left there nor leave their own behind.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    kavrel::UseDesignUserInterfaceFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
