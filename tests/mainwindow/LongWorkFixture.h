/*
 * Sends the window's availability checks to a local stub and stores enough rows to keep a
 * generation or a check busy. SetUp must run first, because the two Prepare methods pick the
 * category and the list that it stores. They only bring the window into the right state; starting
 * the work is left to the test.
 */
#pragma once

// The window's fixture for long work: a keep-alive availability stub that answers every name as
// available, a list of 300 ticked names (list 1) and a category "Many" of 3000 add-on words.
#include "mainwindow/frmMain.h"
#include "platform/widgets/TabPanel.h"
#include "tests/mainwindow/WindowFixture.h"
#include "tests/support/AvailabilityService.h"
#include "tests/support/HttpStub.h"

#include <QCheckBox>
#include <QLineEdit>

class LongWorkFixture : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        qputenv("VANTREL_AVAILABILITY_SERVICE", service.Url("/cknames.php?list=").toUtf8());
        service.SetKeepAlive(true);
        service.SetHandler([](const HttpStub::Request& request) {
            return HttpStub::Reply::Text(AvailabilityService::Answer(request.target));
        });
        ASSERT_TRUE(app->SPTExecute("INSERT INTO tDomainLists (ID, cListName) VALUES (1, 'ticked')"));
        ASSERT_TRUE(app->SPTExecute("INSERT INTO tCategories (cName) VALUES ('Many')"));
        // One transaction spans all 3,300 inserts, so they are not committed one by one. The
        // category has to be there already: each word's SELECT looks up its ID by name and would
        // insert nothing without it.
        app->oDB->BeginTransaction();
        for (int i = 0; i < 3000; ++i)
            app->oDB->Execute("INSERT INTO tAddOnWords (cWord, lPrefix, lSuffix, CategoryID) "
                              "SELECT ?, 1, 1, CategoryID FROM tCategories WHERE cName = 'Many'",
                              {QStringLiteral("word%1").arg(i)});
        for (int i = 0; i < 300; ++i)
            app->oDB->Execute(
                "INSERT INTO tDomainNames (DomainListID, cDomainName, lSelected) VALUES (1, ?, 1)",
                {QStringLiteral("name%1").arg(i)});
        app->oDB->Commit();
    }
    void TearDown() override {
        // The environment outlives the fixture, while the stub goes away with it, so the variable
        // must not keep the stub's address.
        qputenv("VANTREL_AVAILABILITY_SERVICE", "http://127.0.0.1:9");
        WindowFixture::TearDown();
    }

    // "New List", then the options and the keyword.
    void PrepareGeneration() {
        Window().engine.AddDomainList(QString());
        Window().LoadGenCategories("Many");
        Control<QCheckBox>("chkGenAddOns")->setChecked(true);
        Control<QCheckBox>("chkHyphens")->setChecked(true);
        Control<QLineEdit>("txtDomainList")->setText("shoe");
    }
    void PrepareCheck() {
        Window().SetDomainListID(1);
        Window().TabPanel1()->SetValue(2);
        Control<QCheckBox>("chkDomainCom")->setChecked(true);
    }

    HttpStub service;
};
