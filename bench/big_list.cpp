// Big lists as the user sees them: the real main window on an X display (Xvfb) with a current
// list of 200,000 names and, in the same run, one of 20,000 and one of 1,000,000. For each list it
// times, from the input to the end of the window's next paint: the first show and the switch to
// the Generate tab from the Lists tab, a sort by name, a second click on the same header, a sort
// by ".com", the reload (by name) after a double-click check of one cell against a loopback
// service, Select All, Unselect All and Clear List (on a copy of the list). For the list of a
// million it also times Show Selected Only and a jump to a page near the top, in the middle and
// at the end in the ".com" order, the name order and with selected names only. Select All,
// Unselect All and Clear List are set beside the cheapest plan for the same rows through SQLite
// alone (in table order, in a row-id range, or through the list's index), in one transaction, on
// a connection configured like the program's (best of three).
#include "bench/BenchSupport.h"
#include "bench/KeepAliveServer.h"
#include "bench/Timing.h"
#include "bench/WindowBench.h"
#include "engine/GridRows.h"
#include "engine/TopLevelDomains.h"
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

constexpr int kBigList = 200000;
constexpr int kSmallList = 20000;
constexpr int kHugeList = 1000000;
constexpr int kFloorRuns = 3;
constexpr int kInfoColumn = DomainNameRow::StatusGridColumn(3); // ".info"
// How the program configures its connection; the floors' connections are configured so too.
constexpr const char* kConnectionPragmas =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"; // no name has been checked for ".info": a double
                                                           // click asks the service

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
// that of their IDs), statuses 0 to 3 scattered over the names, one name in `tickEvery` ticked.
void insertList(App& app, int listId, int count, int tickEvery) {
    app.SPTExecute(QStringLiteral("INSERT INTO tDomainLists (ID, cListName, cListKeyword, tCreate) "
                                  "VALUES (?, ?, 'shoe', DATETIME())"),
                   {listId, QStringLiteral("shoe %1").arg(count)});
    // The codes of the first three domains are scattered over the names, the last one's alternate,
    // and each other domain's is one code of 0 to 3.
    static const QStringList statusPatterns{QStringLiteral("i % 4"), QStringLiteral("(i / 4) % 4"),
                                            QStringLiteral("i % 3"), QStringLiteral("i % 2")};
    QStringList statuses;
    for (int domain = 0; domain < static_cast<int>(kTopLevelDomains.size()); ++domain)
        statuses << (domain < 3 ? statusPatterns[domain]
                     : domain + 1 == static_cast<int>(kTopLevelDomains.size())
                         ? statusPatterns[3]
                         : QString::number((domain - 3) % 4));
    app.SPTExecute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                       "INSERT INTO tDomainNames (DomainListID, cDomainName, lSelected, %1) "
                       "SELECT ?, 'shoe' || printf('%07d', (i * 7919) % ?), i % ? = 0, %2 FROM n")
            .arg(StatusColumnList(), statuses.join(QStringLiteral(", "))),
        {count, listId, count, tickEvery});
}

// A copy of the list, its rows laid out in the table as the list's own are.
void copyList(App& app, int fromId, int toId) {
    app.SPTExecute(QStringLiteral("INSERT INTO tDomainLists (ID, cListName, cListKeyword, tCreate) "
                                  "VALUES (?, ?, 'shoe', DATETIME())"),
                   {toId, QStringLiteral("copy %1").arg(toId)});
    app.SPTExecute(QStringLiteral("INSERT INTO tDomainNames (DomainListID, cDomainName, lSelected, %1) "
                                  "SELECT ?, cDomainName, lSelected, %1 "
                                  "FROM tDomainNames NOT INDEXED WHERE DomainListID = ? ORDER BY ID")
                       .arg(StatusColumnList()),
                   {toId, fromId});
}

// The statement through SQLite alone, in one transaction, on a connection configured like the
// program's; the values bind to ?1, ?2 ...; in ms.
double sqliteAlone(const std::string& statement, const std::vector<qint64>& values) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(App::DatabasePath().toUtf8().constData(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(db, Database::kConnectionPragmas, nullptr, nullptr, nullptr);
    sqlite3_stmt* prepared = nullptr;
    sqlite3_prepare_v2(db, statement.c_str(), -1, &prepared, nullptr);
    const double elapsed = bench::Milliseconds([&] {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (std::size_t i = 0; i < values.size(); ++i)
            sqlite3_bind_int64(prepared, static_cast<int>(i + 1), values[i]);
        if (sqlite3_step(prepared) != SQLITE_DONE)
            std::fprintf(stderr, "floor statement failed: %s\n", sqlite3_errmsg(db));
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    });
    sqlite3_finalize(prepared);
    sqlite3_close(db);
    return elapsed;
}

// The plans SQLite can be given for the rows of one list (?1): through the list's index, in table
// order, and in table order over the row-id range that holds the list (?3 to ?4).
struct ListPlan {
    const char* table;
    const char* rows;
};
constexpr ListPlan kListPlans[] = {
    {"tDomainNames", " WHERE DomainListID = ?1"},
    {"tDomainNames NOT INDEXED", " WHERE DomainListID = ?1"},
    {"tDomainNames NOT INDEXED", " WHERE ID BETWEEN ?3 AND ?4 AND DomainListID = ?1"}};

// The list's ID, the value that ?2 takes, and the list's row-id range.
std::vector<qint64> planValues(App& app, int listId, qint64 second) {
    const auto range = app.SPTSelect(
        QStringLiteral("SELECT MIN(ID), MAX(ID) FROM tDomainNames WHERE DomainListID = ?"), {listId});
    return {listId, second, range->Integer(1), range->Integer(2)};
}

struct TickFloors {
    double select = 1e9;
    double unselect = 1e9;
};

// The cheapest plan for ticking, and for unticking, every name of the list.
TickFloors tickFloors(App& app, int listId) {
    TickFloors best;
    for (const ListPlan& plan : kListPlans) {
        const std::string update = std::string("UPDATE ") + plan.table + " SET lSelected = ?2" + plan.rows;
        for (int run = 0; run < kFloorRuns; ++run) {
            best.select = std::min(best.select, sqliteAlone(update, planValues(app, listId, 1)));
            best.unselect = std::min(best.unselect, sqliteAlone(update, planValues(app, listId, 0)));
        }
    }
    return best;
}

// The cheapest plan for deleting every name of a copy of the list.
double clearFloor(App& app, int listId, int copyId) {
    double best = 1e9;
    for (const ListPlan& plan : kListPlans) {
        const std::string erase = std::string("DELETE FROM ") + plan.table + plan.rows;
        for (int run = 0; run < kFloorRuns; ++run) {
            copyList(app, listId, copyId);
            best = std::min(best, sqliteAlone(erase, planValues(app, copyId, 0)));
            app.SPTExecute(QStringLiteral("DELETE FROM tDomainLists WHERE ID = ?"), {copyId});
        }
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

    // The actions on the list, in the order the user might take them; the figures by action. With
    // `pages`, also Show Selected Only and the jumps to pages in three orders.
    std::map<std::string, double> Run(int listId, int copyId, bool pages) {
        std::map<std::string, double> ms;
        app_.SaveSetting(QStringLiteral("DomainNames.Order"), QStringLiteral("1"));
        app_.SaveSetting(QStringLiteral("DomainNames.Direction"), QString());
        ms["first_show"] = show(listId);
        ms["tab_switch"] = untilPainted(window_, [&] { window_.TabPanel1()->SetValue(2); });
        ms["sort_name"] = untilPainted(window_, [&] { clickHeader(1); });
        ms["sort_name_again"] = untilPainted(window_, [&] { clickHeader(1); });
        ms["sort_com"] =
            untilPainted(window_, [&] { clickHeader(DomainNameRow::StatusGridColumn(0)); }); // ".com"
        if (pages)
            jumps("com", ms);
        clickHeader(1); // by name again: Select All and the rest reload in the index's order
        bench::ProcessEventsFor(100);
        if (pages) {
            jumps("name", ms);
            ms["show_selected"] = untilPainted(window_, [&] { click("cmdGenShowSelected"); });
            jumps("selected", ms);
            click("cmdGenShowSelected");
            bench::ProcessEventsFor(100);
        }
        ms["check_reload"] = untilPainted(window_, [&] { doubleClickCell(kInfoColumn, 2); });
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
    // The list is made current on the Lists tab, after one visit to each tab (the first show,
    // timed): the first visits store the tabs' missing settings, which would make the timed switch
    // count the names again.
    double show(int listId) {
        window_.SetDomainListID(listId);
        window_.TabPanel1()->SetValue(1);
        bench::ProcessEventsFor(200);
        const double first = untilPainted(window_, [&] { window_.TabPanel1()->SetValue(2); });
        bench::ProcessEventsFor(200);
        window_.TabPanel1()->SetValue(1);
        bench::ProcessEventsFor(200);
        return first;
    }
    // Jumps to a page near the top (past the pages the show has read), to the middle and to the
    // end of the shown order, then back to the first row.
    void jumps(const std::string& order, std::map<std::string, double>& ms) {
        REALSQLDataGrid& grid = window_.grdDomainNames();
        const int rows = grid.Rows();
        const std::pair<const char*, int> places[] = {
            {"top", 4 * 32 + 1}, {"middle", rows / 2}, {"end", rows - 30}};
        for (const auto& [place, row] : places)
            ms["page_" + order + "_" + place] = untilPainted(window_, [&] { grid.SetVScrollValue(row); });
        grid.SetVScrollValue(1);
        bench::ProcessEventsFor(100);
    }
    plugin::HostedControl* grid() {
        return window_.findChild<plugin::HostedControl*>(QStringLiteral("grdDomainNamesControl"));
    }
    // The name column is 300 wide, each status column 55; the header is 17 high below a frame of 2.
    static int columnMiddle(int column) {
        return column == 1 ? 60 : 2 + 300 + 55 * (column - DomainNameRow::StatusGridColumn(0)) + 27;
    }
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
    const int sizes[] = {kBigList, kSmallList, kHugeList};
    const int tickEvery[] = {3, 3, 2};
    for (int i = 0; i < 3; ++i)
        insertList(app, i + 1, sizes[i], tickEvery[i]);

    frmMain& window = bench::OpenWindow();
    std::map<int, std::map<std::string, double>> figures;
    std::map<int, TickFloors> tickFloor;
    std::map<int, double> deleteFloor;
    for (int i = 0; i < 3; ++i) {
        figures[sizes[i]] = ListBench(window, app).Run(i + 1, i + 11, sizes[i] == kHugeList);
        tickFloor[sizes[i]] = tickFloors(app, i + 1);
        deleteFloor[sizes[i]] = clearFloor(app, i + 1, i + 21);
    }

    const char* actions[] = {"first_show",      "tab_switch",   "sort_name",
                             "sort_name_again", "sort_com",     "check_reload",
                             "select_all",      "unselect_all", "clear"};
    for (const int size : sizes)
        for (const char* action : actions)
            std::printf("%s_%d_ms: %.1f\n", action, size, figures[size][action]);
    std::map<std::string, double>& huge = figures[kHugeList];
    for (const auto& [name, ms] : huge)
        if (name.starts_with("page_") || name == "show_selected")
            std::printf("%s_%d_ms: %.1f\n", name.c_str(), kHugeList, ms);
    for (const int size : sizes) {
        std::printf("select_all_sqlite_%d_ms: %.1f\n", size, tickFloor[size].select);
        std::printf("unselect_all_sqlite_%d_ms: %.1f\n", size, tickFloor[size].unselect);
        std::printf("clear_sqlite_%d_ms: %.1f\n", size, deleteFloor[size]);
    }
    std::map<std::string, double>& big = figures[kBigList];
    std::map<std::string, double>& small = figures[kSmallList];
    double worst = 0;
    for (const char* action : {"tab_switch", "sort_name", "sort_name_again", "sort_com", "check_reload"})
        worst = std::max(worst, big[action]);
    double scaling = 0;
    for (const char* action : {"tab_switch", "sort_name", "sort_name_again", "check_reload"})
        scaling = std::max(scaling, big[action] / small[action]);
    double worstPage = 0;
    double deepRatio = 0;
    for (const char* order : {"com", "name", "selected"}) {
        const std::string page = std::string("page_") + order + "_";
        for (const char* place : {"top", "middle", "end"})
            worstPage = std::max(worstPage, huge[page + place]);
        deepRatio = std::max(deepRatio, huge[page + "end"] / huge[page + "top"]);
    }
    double worstShow = 0;
    for (const char* action :
         {"first_show", "tab_switch", "sort_name", "sort_name_again", "sort_com", "show_selected"})
        worstShow = std::max(worstShow, huge[action]);
    std::printf("worst_reload_ms_200000: %.1f\n", worst);
    std::printf("reload_scaling: %.2f\n", scaling);
    std::printf("select_all_ratio: %.2f\n", big["select_all"] / tickFloor[kBigList].select);
    std::printf("clear_ratio: %.2f\n", big["clear"] / deleteFloor[kBigList]);
    std::printf("worst_page_ms_1000000: %.1f\n", worstPage);
    std::printf("deep_page_ratio: %.2f\n", deepRatio);
    std::printf("worst_show_ms_1000000: %.1f\n", worstShow);
    std::printf("select_all_ratio_1000000: %.2f\n", huge["select_all"] / tickFloor[kHugeList].select);
    std::printf("unselect_all_ratio_1000000: %.2f\n", huge["unselect_all"] / tickFloor[kHugeList].unselect);
    std::printf("clear_ratio_1000000: %.2f\n", huge["clear"] / deleteFloor[kHugeList]);
    frmMain::destroyInstance();
    return 0;
}
