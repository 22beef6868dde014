#pragma once

#include "core/Database.h"
#include "platform/Application.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <QString>
#include <QVariantList>

class ctUtils;
class DataFolderLock;
class vfp;

// The application object: exists once per run, from start-up to the end. It owns the database
// connection, the two utility objects and the branding parameters, and its open event sets up,
// opens the database and shows the main window. Reached everywhere through App::instance().
class App : public platform::Application {
public:
    App();
    ~App() override;

    static App& instance();
    static bool exists();

    // --- properties
    QString cAppBrandName;
    QString cBaseURL;
    QString cGoDaddyResellerAccount;
    QString cGoDaddyResellerURL;
    std::array<QString, 8> cLinkText; // cLinkText1 ... cLinkText8 at index 0 ... 7
    std::array<QString, 8> cLinkURL;  // cLinkURL1 ... cLinkURL8 at index 0 ... 7
    const int nLatestDBVersion = 3;
    std::unique_ptr<ctUtils> oCTUtils;
    std::unique_ptr<Database> oDB;
    std::unique_ptr<vfp> oVFP;

    // --- operations
    static QString BooleanTo01(bool value);
    static QString CleanString(const QString& text, const QString& classes);
    // A category name as it is stored and shown: cleaned with "ANS", then trimmed, so that no blank
    // the cleaning leaves stays at an end.
    static QString CleanName(const QString& text);
    // True when the service answered with its word list (the words not stored yet are added).
    bool DownloadAddOnWords(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    QString GetSetting(const QString& name, const QString& defaultValue);
    void LoadConfigParams(const QString& line);
    // The delete question, modal: the message and title given, the caution icon, and always the
    // buttons "Yes, delete" (the default) and "No, Cancel" (Escape); `buttons` is not read.
    // Answers "YES", "NO", or empty text when the dialog closes without a button.
    static QString MessageBox(const QString& message, const QString& buttons, const QString& title);
    // Whether an answer of MessageBox is its "YES", in any letter case.
    static bool IsYes(const QString& answer);
    void OpenDatabase();
    bool SaveSetting(const QString& name, const QString& value);
    void Setup();
    static void Sleep(int milliseconds);
    bool SPTExecute(const QString& statements, const QVariantList& values = {});
    // SPTExecute without its alert: the database's error comes back for the caller to show.
    SqlStatus SPTRun(const QString& statements, const QVariantList& values = {});
    std::shared_ptr<RecordSet> SPTSelect(const QString& query, const QVariantList& values = {});
    static int StringLength(const QString& text, const QString& fontName, int pointSize);

    // The path of the database file: "Vantrel.rsd" directly in the application-data folder.
    static QString DatabasePath();
    // The lock file beside the database that a running copy of the program holds.
    static QString DataFolderLockPath();
    // Reads the optional branding file "Vantrel.branding" of the application-data folder, one
    // branding line per text line, up to a size that its short lines never need.
    void LoadBrandingFile();
    // How the open event shows the main window; the program sets it before Run().
    void SetMainWindowFactory(std::function<void()> factory) { mainWindowFactory_ = std::move(factory); }

protected:
    void Event_Open() override;
    int InsertAddOnCategory(const QString& name);
    bool InsertAddOnPair(const QString& record);

private:
    bool lockDataFolder();
    bool startDespiteAnotherHost(const QString& host);
    bool holdsNoTables();
    void CreateDatabaseFile();
    void DBUpdate();
    bool DBUpdate2(int fromVersion);
    bool upgradeToVersion2();
    bool upgradeToVersion3();
    void addIndexes();
    void failCreation(const QString& message, const QString& buildPath);

    std::unique_ptr<DataFolderLock> dataFolderLock_;
    std::function<void()> mainWindowFactory_;
};
