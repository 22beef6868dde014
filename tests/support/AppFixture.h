#pragma once

#include "core/App.h"
#include "tests/support/DialogRecorder.h"

#include <gtest/gtest.h>
#include <memory>

// A fresh App for each test with the database file removed first; dialogs are answered and
// recorded. Open() runs the start-up steps that come before the main window; a fixture made
// with Start::Opened runs them in SetUp and forgets the dialogs they showed.
class AppFixture : public testing::Test {
protected:
    enum class Start { Bare, Opened };
    explicit AppFixture(Start start = Start::Bare) : start_(start) {}

    void SetUp() override;
    void TearDown() override;

    // Setup and OpenDatabase, as the open event runs them.
    void Open();
    // Two saved domain lists, so that the window opens without the first-run question.
    void AddTwoLists();
    // Ends this App and starts the program again on the same file, or on a new one.
    enum class File { Keep, Remove };
    void Restart(File file = File::Keep);
    // Closes the connection, so that the file can be changed behind the program's back.
    void CloseDatabase();
    // Rows of a one-column query, as text.
    QStringList Column(const QString& query, const QVariantList& values = {});
    qint64 Count(const QString& table);

    std::unique_ptr<App> app;
    DialogRecorder dialogs;

private:
    Start start_;
};

// Removes the database file and its companions from the data folder.
void RemoveDatabaseFile();
