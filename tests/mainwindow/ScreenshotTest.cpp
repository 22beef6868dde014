// Pictures of the working tabs with real data, offscreen, for a person to look at:
// <build>/screenshots/main.png, lists.png, generate.png, availability.png and register.png.
#include "mainwindow/frmMain.h"
#include "mainwindow/NewsView.h"
#include "platform/widgets/TabPanel.h"
#include "tests/mainwindow/WindowFixture.h"
#include "tests/support/AvailabilityService.h"
#include "tests/support/DesktopRecorder.h"
#include "tests/support/HttpStub.h"
#include "tests/support/QtPrinting.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class ScreenshotTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        AddTwoLists();
        QDir().mkpath(SCREENSHOT_FOLDER);
    }
    void Save(frmMain& window, const char* name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.grab().save(QStringLiteral(SCREENSHOT_FOLDER "/%1.png").arg(QLatin1String(name))));
    }
    template <typename T> T* Control(frmMain& window, const char* name) { return window.findChild<T*>(name); }

    DesktopRecorder desktop;
};

TEST_F(ScreenshotTest, WorkingTabs) {
    // Every name asked about is free in .com and taken elsewhere.
    HttpStub availability([](const HttpStub::Request& request) {
        return HttpStub::Reply::Text(
            AvailabilityService::Answer(request.target, AvailabilityService::DotComFree));
    });
    frmMain& window = frmMain::instance();
    const_cast<QString&>(window.cURLBase) = availability.Url("/cknames.php?list=");

    window.TabPanel1()->SetValue(1);
    Save(window, "lists");

    Control<QPushButton>(window, "cmdAddList")->click();
    Control<QLineEdit>(window, "txtDomainList")->setText("shoes");
    Control<QPushButton>(window, "cmdGenerate")->click();
    Save(window, "generate");

    Control<QPushButton>(window, "cmdGenSelectAll")->click();
    Control<QPushButton>(window, "cmdCheckAvail")->click();
    const QStringList names = Column("SELECT COUNT(*) FROM tDomainNames");
    EXPECT_EQ(Column("SELECT COUNT(*) FROM tDomainNames WHERE nComStatus = 2 AND nOrgStatus = 3"), names);
    Save(window, "availability");

    Control<QPushButton>(window, "cmdAddAllAvail")->click();
    window.TabPanel1()->SetValue(3);
    Save(window, "register");
    EXPECT_EQ(QString::number(Count("tRegisterDomains")), names.value(0));
}

TEST_F(ScreenshotTest, MainTabOutOfTheBox) {
    // The news page lies on a service that cannot be reached: the view stays empty.
    frmMain& window = frmMain::instance();
    QSignalSpy loaded(window.HTMLViewer1(), &QWebEngineView::loadFinished);
    ASSERT_TRUE(loaded.wait(20000));
    QTest::qWait(200); // the empty page drawn
    Save(window, "main");
}
