// Preparing the tab being shown: every change of TabPanel1's value runs TabPanelChange.
#include "mainwindow/frmMain.h"

#include "platform/Desktop.h"
#include "platform/widgets/TabPanel.h"
#include "ui_frmMain.h"

#include <QLineEdit>

void frmMain::TabPanel1_Change() {
    TabPanelChange(ui->TabPanel1->Value());
}

void frmMain::TabPanelChange(int value) {
    ui->HTMLViewer1->setVisible(value == 0);
    if (value == 1) {
        lDomainListAdd = false;
        engine.LoadDomainsLists();
    } else if (value == 2 && (nDomainListID != 0 || lDomainListAdd || nCountDomainNames > 0)) {
        engine.LoadDomainNames();
        ui->txtDomainList->setFocus();
    } else if (value == 2 && nCountDomainLists == 0) {
        ui->txtDomainList->setFocus();
    } else if (value == 2) {
        // Lists exist but none is current: refused, back to where the user came from (the
        // Lists tab when that was this tab). The nested change runs before this one ends.
        platform::DesktopServices().Beep();
        ui->TabPanel1->SetValue(nLastTabPanelPage == 2 ? 1 : nLastTabPanelPage);
    } else if (value == 3) {
        engine.LoadRegisterDomains();
    }
    nLastTabPanelPage = value;
}
