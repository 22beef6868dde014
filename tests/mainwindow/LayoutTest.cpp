// The window as drawn, offscreen with a few lists: on every tab and dialog each caption is whole
// in its box and drawn over no other control; the grids fill their places and take their turn in
// the focus order; the group titles show the page's colour. Pictures of the dialogs and of the
// branded Main tab go to <build>/screenshots.
#include "engine/frmCopyDomainNamesOptions.h"
#include "engine/frmImportLists2.h"
#include "mainwindow/frmAddWord.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/GridDesign.h"
#include "platform/plugin/HostedControl.h"
#include "platform/widgets/CaptionFit.h"
#include "platform/widgets/TabPanel.h"
#include "tests/mainwindow/WindowFixture.h"
#include "tests/support/DesktopRecorder.h"
#include "tests/support/QtPrinting.h"
#include "updater/VersionWindow.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {

QRect InWindow(const QWidget* control, const QRect& rect) {
    return rect.translated(control->mapTo(control->window(), QPoint(0, 0)));
}

// What a control draws: the text of a caption without a background, the tab row of a tab panel
// (its page is where the other controls are placed), the whole box of anything else.
QRect Footprint(const QWidget* control) {
    if (qobject_cast<const platform::TabPanel*>(control)) {
        const QTabBar* tabs = control->findChild<QTabBar*>();
        return InWindow(tabs, tabs->rect());
    }
    auto* label = qobject_cast<const QLabel*>(control);
    if (label && !label->autoFillBackground())
        return platform::HasCaption(label) ? InWindow(label, platform::PlaceOfCaption(label).text) : QRect();
    return InWindow(control, control->rect());
}

// A control inside another's box, or one in the other, is placed there by the layout; so are the
// group titles over their frames.
bool PlacedOver(const QWidget* caption, const QWidget* other) {
    static const QSet<QPair<QString, QString>> titles = {{"StaticText4", "GroupBox3"},
                                                         {"StaticText5", "GroupBox2"}};
    const QRect box = InWindow(caption, caption->rect()), otherBox = Footprint(other);
    return caption->isAncestorOf(other) || other->isAncestorOf(caption) || otherBox.contains(box) ||
           box.contains(otherBox) || titles.contains({caption->objectName(), other->objectName()});
}

// Every visible control with a caption: the caption does not fit its box in the font it is drawn
// in, or its text is drawn over a control that the layout does not place it over.
QStringList LayoutFaults(const QWidget* window) {
    QCoreApplication::processEvents();
    QList<const QWidget*> controls;
    for (const QWidget* control : window->findChildren<QWidget*>())
        if (control->isVisible() && !control->objectName().isEmpty() &&
            !control->objectName().startsWith("qt_"))
            controls << control;
    QStringList faults;
    for (const QWidget* control : controls) {
        if (!platform::HasCaption(control))
            continue;
        const platform::CaptionPlace place = platform::PlaceOfCaption(control);
        const QString name = control->objectName();
        if (!place.box.contains(place.text))
            faults << QString("%1 is cut: its text needs %2x%3 in %4x%5 at %6 px")
                          .arg(name)
                          .arg(place.text.width())
                          .arg(place.text.height())
                          .arg(place.box.width())
                          .arg(place.box.height())
                          .arg(control->font().pixelSize());
        for (const QWidget* other : controls)
            if (other != control && !PlacedOver(control, other) &&
                InWindow(control, place.text).intersects(Footprint(other)))
                faults << QString("%1 is drawn over %2").arg(name, other->objectName());
    }
    return faults;
}

void SavePicture(QWidget& window, const QString& name) {
    QDir().mkpath(SCREENSHOT_FOLDER);
    EXPECT_TRUE(window.grab().save(QStringLiteral(SCREENSHOT_FOLDER "/%1.png").arg(name)));
}

} // namespace

class LayoutTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        AddTwoLists();
    }
    void TearDown() override {
        if (VersionWindow::IsOpen())
            delete &VersionWindow::instance();
        WindowFixture::TearDown();
    }

    DesktopRecorder desktop;
};

TEST_F(LayoutTest, EveryTabShowsItsCaptionsWholeAndUncovered) {
    const struct {
        const char* name;
        QStringList brandingLines;
    } cases[] = {
        {"built-in", {}},
        // Branding texts of typical length.
        {"branded",
         {"brandname|Northwind Domain Studio", "godaddyurl|http://www.northwinddomainsupply.com/",
          "label1|Keyword Research Toolkit", "link1|http://northwind.example/research",
          "label2|Domain Appraisal Desk", "link2|http://northwind.example/appraisal",
          "label5|Live Webinars and Training", "link5|http://northwind.example/webinars"}},
    };
    for (const auto& branding : cases) {
        SCOPED_TRACE(branding.name);
        for (const QString& line : branding.brandingLines)
            app->LoadConfigParams(line);
        frmMain& window = frmMain::instance();
        for (int tab = 0; tab < 5; ++tab) {
            SCOPED_TRACE(tab);
            window.TabPanel1()->SetValue(tab);
            EXPECT_EQ(LayoutFaults(&window), QStringList());
        }
        // A caption the program changes is fitted too.
        window.TabPanel1()->SetValue(2);
        Control<QPushButton>("cmdGenShowSelected")->click();
        EXPECT_EQ(LayoutFaults(&window), QStringList());
        window.TabPanel1()->SetValue(0);
        SavePicture(window, QStringLiteral("main-%1").arg(branding.name));
        frmMain::destroyInstance();
    }
}

TEST_F(LayoutTest, EveryDialogShowsItsCaptionsWholeAndUncovered) {
    frmAddWord addWord;
    frmImportLists2 importLists;
    frmCopyDomainNamesOptions copyNames;
    const std::pair<QWidget*, const char*> dialogs[] = {
        {&addWord, "addword"}, {&importLists, "import"}, {&copyNames, "copynames"}};
    for (auto [dialog, name] : dialogs) {
        SCOPED_TRACE(name);
        dialog->show();
        EXPECT_EQ(LayoutFaults(dialog), QStringList());
        SavePicture(*dialog, QLatin1String(name));
        dialog->hide();
    }

    VersionWindow& updates = VersionWindow::instance();
    EXPECT_EQ(LayoutFaults(&updates), QStringList());
    // The user's Cancel, and the longest status the checker writes.
    updates.stopDone().click();
    EXPECT_EQ(LayoutFaults(&updates), QStringList());
    updates.Status().setText("New version available.  Please confirm download.");
    EXPECT_EQ(LayoutFaults(&updates), QStringList());
    SavePicture(updates, "updates");
}

TEST_F(LayoutTest, TabMovesThroughEachTabInItsLayoutOrder) {
    const struct {
        int tab;
        QStringList order;
    } cases[] = {
        {1,
         {"chkMisSPKeyboard", "chkMisSPReverse", "chkMisSPDouble", "chkMisSPMissing", "chkDomainMe",
          "chkDomainBiz", "chkDomainUS", "chkDomainMobi", "chkDomainInfo", "chkDomainOrg", "chkDomainCom",
          "chkDomainNet", "chkHyphens", "grdDomainLists", "cmdAddList", "cmdRemoveList", "cmdImportList",
          "cmdClose"}},
        {2,
         {"chkGenAddOns", "chkGenMisspellings", "cmdGenerate", "txtDomainList", "cboGenCategory",
          "cmdCheckAvail", "cmdGenSelectAll", "cmdGenUnSelectAll", "cmdGenShowSelected", "cmdGenClearList",
          "grdDomainNames", "cmdAddAllAvail", "cmdCopyDomainNames", "cmdGenClearList1", "cmdClose"}},
        {3,
         {"cmdRegisterDomains", "cmdRegSelectAll", "cmdRegUnSelectAll", "cmdRegShowSelected",
          "cmdRegClearList", "grdRegisterDomains", "cmdClose"}},
        // "Save" and "Cancel" are disabled and the text field hidden outside category edit mode.
        {4,
         {"grdMaintAddOns", "cmdMaintAddWord", "cmdMaintRemoveWord", "cmdCategoryAdd", "cmdCategoryDelete",
          "cmdSelectAll", "cmdUnSelectAll", "cmdAddOnDownload", "cboCategory", "cmdClose"}},
    };
    frmMain& window = frmMain::instance();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const auto& tab : cases) {
        SCOPED_TRACE(tab.tab);
        window.TabPanel1()->SetValue(tab.tab);
        QWidget* first = window.findChild<QWidget*>(tab.order.first());
        if (!first->focusPolicy())
            first = first->findChild<plugin::HostedControl*>(); // a grid's place holds its control
        first->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (int step = 0; step < tab.order.size(); ++step) {
            const QWidget* focus = QApplication::focusWidget();
            visited << (focus ? focus->objectName().remove("Control") : QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(visited, tab.order);
    }
}

TEST_F(LayoutTest, GridsFillTheirPlacesBeforeTheirPagesShow) {
    frmMain& window = frmMain::instance();
    for (const char* name : {"grdDomainLists", "grdDomainNames", "grdRegisterDomains", "grdMaintAddOns"}) {
        SCOPED_TRACE(name);
        const QWidget* place = window.findChild<QWidget*>(name);
        EXPECT_EQ(place->findChild<plugin::HostedControl*>()->size(), place->size());
    }
    // The word list's first column keeps the share of the grid's width that a grid of its size
    // gives a new column.
    REALSQLDataGrid reference;
    ApplyGridDesign(reference, {3, 16, false});
    plugin::HostedControl view(reference, nullptr);
    view.resize(window.findChild<QWidget*>("grdMaintAddOns")->size());
    reference.Open();
    view.RenderNow();
    window.TabPanel1()->SetValue(4);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.grdMaintAddOns().Column(1).Width(), reference.Column(1).Width());
    reference.Close();
}

TEST_F(LayoutTest, GroupTitlesShowThePageColour) {
    frmMain& window = frmMain::instance();
    window.TabPanel1()->SetValue(1);
    QCoreApplication::processEvents();
    const QImage page = window.centralWidget()->grab().toImage();
    const QString pageColour = page.pixelColor(566, 300).name(); // between the grid and the boxes
    for (const char* name : {"StaticText4", "StaticText5"}) {
        SCOPED_TRACE(name);
        const QLabel* title = Control<QLabel>(name);
        const QPoint besideText = title->geometry().topRight() + QPoint(-2, title->height() / 2);
        EXPECT_EQ(page.pixelColor(besideText).name(), pageColour);
    }
}
