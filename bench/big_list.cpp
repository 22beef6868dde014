// Big lists as the user sees them: the real main window on an X display (Xvfb) with a current
// list of 200,000 names and, in the same run, one of 20,000. For each list it times, from the
// input to the end of the window's next paint: the switch to the Generate tab from the Lists tab,
// a sort by name, a second click on the same header, a sort by ".com", the reload (by name) after
// a double-click check of one cell against a loopback service, Select All, Unselect All and Clear
// List (on a copy of the list). Select All and Clear List are set beside the same statement run
// through SQLite alone, in one transaction, on a connection of its own (best of three).
#include "bench/BenchSupport.h"
#include "bench/KeepAliveServer.h"
#include "bench/Timing.h"
#include "bench/WindowBench.h"
#include "mainwindow/frmMain.h"
#include "platform/Dialogs.h"
#include "platform/plugin/HostedControl.h"
#include "platform/widgets/TabPanel.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTest>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

constexpr int bigList = 200000;
constexpr int smallList = 20000;
constexpr int floorRuns = 3;
constexpr int infoColumn = 5; // no name has been checked for ".info": a double click asks the service

// Sees the update passes that reach the window: each paints what is dirty and flushes it.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(QWidget& window) { window.installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::UpdateRequest;
        return false;
    }
};

// Runs the input, then the event loop until the window's next update pass has ended; in ms.
double untilPainted(frmMain& window, const std::function<void()>& input) {
    PaintWatcher watcher(window);
    return bench::Milliseconds([&] {
        input();
        watcher.painted = false;
        const QDeadlineTimer deadline(5000);
        while (!watcher.painted && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!watcher.painted)
            std::fprintf(stderr, "no paint followed the input\n");
    });
}

// Stores a list of that many names, made by one statement: names in an order of their own (not
// that of their IDs), statuses 0 to 3, every third name ticked.
void insertList(App& app, int listId, int count) {
    app.SPTExecute(QStringLiteral("INSERT INTO tDomainLists (ID, cListName, cListKeyword, tCreate) "
                                  "VALUES (?, ?, 'shoe', DATETIME())"),
                   {listId, QStringLiteral("shoe %1").arg(count)});
    app.SPTExecute(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            "INSERT INTO tDomainNames (DomainListID, cDomainName, lSelected, nComStatus, nOrgStatus, "
            "nNetStatus, nInfoStatus, nMeStatus, nBizStatus, nUsStatus, nMobiStatus) "
            "SELECT ?, 'shoe' || printf('%07d', (i * 7919) % ?), i % 3 = 0, i % 4, (i / 4) % 4, i % 3, 0, "
            "1, 2, 3, i % 2 FROM n"),
        {count, listId, count});
}

void copyList(App& app, int fromId, int toId) {
    app.SPTExecute(QStringLiteral("INSERT INTO tDomainLists (ID, cListName, cListKeyword, tCreate) "
                                  "VALUES (?, ?, 'shoe', DATETIME())"),
                   {toId, QStringLiteral("copy %1").arg(toId)});
    app.SPTExecute(QStringLiteral("INSERT INTO tDomainNames (DomainListID, cDomainName, lSelected, "
                                  "nComStatus, nOrgStatus, nNetStatus, nInfoStatus, nMeStatus, nBizStatus, "
                                  "nUsStatus, nMobiStatus) SELECT ?, cDomainName, lSelected, nComStatus, "
                                  "nOrgStatus, nNetStatus, nInfoStatus, nMeStatus, nBizStatus, nUsStatus, "
                                  "nMobiStatus FROM tDomainNames WHERE DomainListID = ?"),
                   {toId, fromId});
}

// The statement through SQLite alone, in one transaction, on a connection configured like the
// program's; in ms.
double sqliteAlone(const std::string& statement, int listId) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(App::DatabasePath().toUtf8().constData(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(db, statement.c_str(), -1, &prepared, nullptr);
    const double elapsed = bench::Milliseconds([&] {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_bind_int(prepared, 1, listId);
        sqlite3_step(prepared);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    });
    sqlite3_finalize(prepared);
    sqlite3_close(db);
    return elapsed;
}

double selectAllFloor(int listId) {
    double best = 0;
    for (int run = 0; run < floorRuns; ++run) {
        const double ms = sqliteAlone("UPDATE tDomainNames SET lSelected = 1 WHERE DomainListID = ?", listId);
        sqliteAlone("UPDATE tDomainNames SET lSelected = 0 WHERE DomainListID = ?", listId);
        best = run == 0 ? ms : std::min(best, ms);
    }
    return best;
}

double clearFloor(App& app, int listId, int copyId) {
    double best = 0;
    for (int run = 0; run < floorRuns; ++run) {
        copyList(app, listId, copyId);
        const double ms = sqliteAlone("DELETE FROM tDomainNames WHERE DomainListID = ?", copyId);
        app.SPTExecute(QStringLiteral("DELETE FROM tDomainLists WHERE ID = ?"), {copyId});
        best = run == 0 ? ms : std::min(best, ms);
    }
    return best;
}

// "Clear List" is answered Yes; every other dialog with its default button and reported.
void answerDialogs() {
    platform::SetDialogResponder([](const platform::DialogRequest& request) {
        if (request.title == QLatin1String("Confirm clear list"))
            return static_cast<int>(request.buttons.indexOf(QStringLiteral("Yes")));
        std::fprintf(stderr, "dialog: %s\n", qPrintable(request.text));
        return request.defaultButton;
    });
}

class ListBench {
public:
    ListBench(frmMain& window, App& app) : window_(window), app_(app) {}

    // The actions on the list, in the order the user might take them; the figures by action.
    std::map<std::string, double> Run(int listId, int copyId) {
        std::map<std::string, double> ms;
        app_.SaveSetting(QStringLiteral("DomainNames.Order"), QStringLiteral("1"));
        app_.SaveSetting(QStringLiteral("DomainNames.Direction"), QString());
        show(listId);
        ms["tab_switch"] = untilPainted(window_, [&] { window_.TabPanel1()->SetValue(2); });
        ms["sort_name"] = untilPainted(window_, [&] { clickHeader(1); });
        ms["sort_name_again"] = untilPainted(window_, [&] { clickHeader(1); });
        ms["sort_com"] = untilPainted(window_, [&] { clickHeader(2); });
        clickHeader(1); // by name again: Select All and the rest reload in the index's order
        bench::ProcessEventsFor(100);
        ms["check_reload"] = untilPainted(window_, [&] { doubleClickCell(infoColumn, 2); });
        ms["select_all"] = untilPainted(window_, [&] { click("cmdGenSelectAll"); });
        ms["unselect_all"] = untilPainted(window_, [&] { click("cmdGenUnSelectAll"); });
        copyList(app_, listId, copyId);
        show(copyId);
        window_.TabPanel1()->SetValue(2);
        bench::ProcessEventsFor(100);
        ms["clear"] = untilPainted(window_, [&] { click("cmdGenClearList"); });
        bench::ProcessEventsFor(100);
        return ms;
    }

private:
    // The list is made current on the Lists tab, after one visit to each tab: the first visits
    // store the tabs' missing settings, which would make the timed switch count the names again.
    void show(int listId) {
        window_.SetDomainListID(listId);
        window_.TabPanel1()->SetValue(1);
        bench::ProcessEventsFor(200);
        window_.TabPanel1()->SetValue(2);
        bench::ProcessEventsFor(200);
        window_.TabPanel1()->SetValue(1);
        bench::ProcessEventsFor(200);
    }
    plugin::HostedControl* grid() {
        return window_.findChild<plugin::HostedControl*>(QStringLiteral("grdDomainNamesControl"));
    }
    // The name column is 300 wide, each status column 55; the header is 17 high below a frame of 2.
    static int columnMiddle(int column) { return column == 1 ? 60 : 2 + 300 + 55 * (column - 2) + 27; }
    void clickHeader(int column) {
        QTest::mouseClick(grid(), Qt::LeftButton, {}, {columnMiddle(column), 10});
    }
    void doubleClickCell(int column, int row) {
        const QPoint at(columnMiddle(column), 2 + 17 + (row - 1) * 20 + 10);
        for (int press = 0; press < 2; ++press) {
            QTest::mousePress(grid(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(grid(), Qt::LeftButton, {}, at);
        }
    }
    void click(const char* button) {
        QTest::mouseClick(window_.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }

    frmMain& window_;
    App& app_;
};

} // namespace

int main(int argc, char* argv[]) {
    bench::DisplayedProgram displayed(argc, argv);
    if (!displayed.Ready())
        return 1;
    App& app = displayed.program.app();
    answerDialogs();
    bench::KeepAliveServer server;
    qputenv("VANTREL_AVAILABILITY_SERVICE", server.Address().toUtf8());
    const int sizes[] = {bigList, smallList};
    for (int i = 0; i < 2; ++i)
        insertList(app, i + 1, sizes[i]);

    frmMain& window = bench::OpenWindow();
    std::map<int, std::map<std::string, double>> figures;
    std::map<int, double> selectFloor;
    std::map<int, double> deleteFloor;
    for (int i = 0; i < 2; ++i) {
        figures[sizes[i]] = ListBench(window, app).Run(i + 1, i + 11);
        selectFloor[sizes[i]] = selectAllFloor(i + 1);
        deleteFloor[sizes[i]] = clearFloor(app, i + 1, i + 21);
    }

    const char* actions[] = {"tab_switch",   "sort_name",  "sort_name_again", "sort_com",
                             "check_reload", "select_all", "unselect_all",    "clear"};
    for (const int size : sizes)
        for (const char* action : actions)
            std::printf("%s_%d_ms: %.1f\n", action, size, figures[size][action]);
    for (const int size : sizes) {
        std::printf("select_all_sqlite_%d_ms: %.1f\n", size, selectFloor[size]);
        std::printf("clear_sqlite_%d_ms: %.1f\n", size, deleteFloor[size]);
    }
    std::map<std::string, double>& big = figures[bigList];
    std::map<std::string, double>& small = figures[smallList];
    double worst = 0;
    for (const char* action : {"tab_switch", "sort_name", "sort_name_again", "sort_com", "check_reload"})
        worst = std::max(worst, big[action]);
    double scaling = 0;
    for (const char* action : {"tab_switch", "sort_name", "sort_name_again", "check_reload"})
        scaling = std::max(scaling, big[action] / small[action]);
    std::printf("worst_reload_ms_200000: %.1f\n", worst);
    std::printf("reload_scaling: %.2f\n", scaling);
    std::printf("select_all_ratio: %.2f\n", big["select_all"] / selectFloor[bigList]);
    std::printf("clear_ratio: %.2f\n", big["clear"] / deleteFloor[bigList]);
    frmMain::destroyInstance();
    return 0;
}
