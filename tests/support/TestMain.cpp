// The main of every test program: a Qt application (offscreen unless told otherwise) around the
// GoogleTest run, so widgets, images and clipboards work in any test. A modal script a test queued
// on a scripted desktop that no window ever ran fails that test when its desktop goes away.

#include "ui/ScriptedDesktop.h"

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ui::ScriptedDesktop::setUnusedScriptReporter(
        [](const QString& description) { ADD_FAILURE() << description.toStdString(); });
    return RUN_ALL_TESTS();
}
