#pragma once

#include <memory>
#include <QDialog>
#include <QString>

namespace Ui {
class frmImportLists2;
}

// "Import Keyword Lists": a text area for pasted keywords, one per line. "OK" keeps the text in
// cKeywordList and closes; "Cancel" and the close box leave it empty.
class frmImportLists2 : public QDialog {
public:
    explicit frmImportLists2(QWidget* parent = nullptr);
    ~frmImportLists2() override;

    QString cKeywordList;

private:
    void cmdOK_Action();

    std::unique_ptr<Ui::frmImportLists2> ui;
};
