#pragma once

// The fixture of the main window's tests: a fresh App with its database, and the one main
// window, made on first use and ended after each test.
#include "mainwindow/frmMain.h"
#include "tests/support/AppFixture.h"

#include <QPushButton>
#include <QTest>

class WindowFixture : public AppFixture {
protected:
    WindowFixture() : AppFixture(Start::Opened) {}

    void TearDown() override {
        frmMain::destroyInstance();
        AppFixture::TearDown();
    }
    virtual frmMain& Window() { return frmMain::instance(); }
    template <typename T> T* Control(const char* name) { return Window().findChild<T*>(name); }
    void Click(const char* button) { QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton); }
};
