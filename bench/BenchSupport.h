#pragma once

#include "core/App.h"
#include "engine/EngineWindow.h"
#include "engine/REALSQLDataGrid.h"
#include "platform/HttpClient.h"

#include <memory>
#include <QApplication>
#include <QString>
#include <QTemporaryDir>

namespace bench {

// Where the windows of a benchmark show: nowhere (offscreen), or on the X display named by
// DISPLAY, set up as the program sets itself up (web view, toolkit font).
enum class Screen { Offscreen, Display };

// Qt with the grid plug-in loaded, as every benchmark starts; headless unless asked otherwise.
class Toolkit {
public:
    Toolkit(int& argc, char** argv, Screen screen = Screen::Offscreen);
    // False, after saying so, when the plug-in could not be loaded.
    bool Loaded() const { return loaded_; }

private:
    struct Platform {
        explicit Platform(Screen screen);
    } platform_;
    QApplication application_;
    bool loaded_;
};

// The toolkit and the program's App, set up with its database in a data folder of its own.
class Program : public Toolkit {
public:
    Program(int& argc, char** argv, Screen screen = Screen::Offscreen);
    App& app() { return app_; }

private:
    struct PrivateDataHome {
        PrivateDataHome();
        QTemporaryDir folder;
    } dataHome_;
    App app_;
};

// The main window as the engine sees it, without a screen: the fields say what it shows.
class Window : public EngineWindow {
public:
    QString KeywordText() const override { return keyword; }
    void SetKeywordText(const QString& text) override { keyword = text; }
    QString GenCategoryText() const override { return category; }
    bool IsTicked(Option) const override { return optionsTicked; }
    bool IsDomainTicked(int) const override { return true; }
    int DomainListID() const override { return listId; }
    void SetDomainListID(int id) override { listId = id; }
    void SetDomainListAdd(bool) override {}
    void SetCountDomainLists(int) override {}
    void SetCountDomainNames(int) override {}
    bool ShowsSelectedOnly() const override { return false; }
    bool RegShowsSelectedOnly() const override { return false; }
    void SetRegShowSelectedOnly(bool) override {}
    void SetTab(int) override {}
    REALSQLDataGrid& grdDomainLists() override { return lists; }
    REALSQLDataGrid& grdDomainNames() override { return names; }
    REALSQLDataGrid& grdRegisterDomains() override { return registered; }
    int Progress() const override { return progress; }
    void SetProgress(int value) override { progress = value; }
    void RedrawNow() override {}
    QString AvailabilityServiceAddress() const override { return address; }
    // A new HTTP client per request, kept until the next one.
    std::shared_ptr<platform::HttpClient> NewAvailabilityClient() override {
        http = std::make_shared<platform::HttpClient>();
        return http;
    }

    QString keyword;
    QString category;
    bool optionsTicked = false;
    int listId = -1;
    QString address;
    int progress = 0;
    std::shared_ptr<platform::HttpClient> http;
    REALSQLDataGrid lists, names, registered;
};

// Replaces the words of the category with words "word0", "word1", ..., each a prefix and a suffix.
void FillCategory(App& app, int categoryId, int words);

// The floor of a generation: the names of the list inserted again with one prepared statement,
// straight through SQLite, on a connection of its own configured like the program's, then removed.
// In milliseconds.
double InsertFloor(App& app, int listId, bool oneTransaction);

} // namespace bench
