/*
 * Gives each test an App of its own over a database file that is deleted before and after it. The
 * old App is released before the file is deleted or a new App is made, so the fixture never holds
 * two at once. Queries go through the App, and their columns count from 1.
 */
#include "tests/support/AppFixture.h"

#include <QFile>

void RemoveDatabaseFile() {
    // SQLite's write-ahead log and shared-memory files go too, since a log left behind could be
    // applied to the next database.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(App::DatabasePath() + suffix);
}

void AppFixture::SetUp() {
    RemoveDatabaseFile();
    app = std::make_unique<App>();
    if (start_ == Start::Opened) {
        Open();
        dialogs.Clear();
    }
}

void AppFixture::TearDown() {
    app.reset();
    RemoveDatabaseFile();
}

void AppFixture::Open() {
    app->Setup();
    app->OpenDatabase();
}

void AppFixture::AddTwoLists() {
    ASSERT_TRUE(
        app->SPTExecute("INSERT INTO tDomainLists (cListName, cListKeyword, tCreate) VALUES "
                        "('garden tools Default ', 'garden tools', '2026-12-19 09:12:44'), "
                        "('hiking boots Default Misspelling', 'hiking boots', '2026-12-20 16:03:10')"));
}

void AppFixture::Restart(File file) {
    app.reset();
    if (file == File::Remove)
        RemoveDatabaseFile();
    app = std::make_unique<App>();
    Open();
}

void AppFixture::CloseDatabase() {
    if (app->oDB)
        app->oDB->Close();
}

QStringList AppFixture::Column(const QString& query, const QVariantList& values) {
    QStringList texts;
    auto records = app->SPTSelect(query, values);
    EXPECT_TRUE(records) << query.toStdString();
    for (; records && !records->AtEnd(); records->MoveNext())
        texts.append(records->Text(1));
    return texts;
}

qint64 AppFixture::Count(const QString& table) {
    auto records = app->SPTSelect(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    // -1 tells a failed query from an empty table.
    return records ? records->Integer(1) : -1;
}
