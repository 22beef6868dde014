#include "mainwindow/frmMain.h"
#include <gtest/gtest.h>
TEST(MainWindowTest, Builds) { SUCCEED(); }
