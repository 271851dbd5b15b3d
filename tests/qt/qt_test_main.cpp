// The widget tests need one QApplication; they run on Qt's offscreen platform unless the
// environment names another one.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "qt/font_resolver.h"

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    kavrel::UseDesignUserInterfaceFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
