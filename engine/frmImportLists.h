#pragma once

#include <memory>
#include <QDialog>
#include <QString>

namespace Ui {
class frmImportLists;
}

// "Import Lists": the choice of a text file of keywords, one per line. The chosen file is kept
// in cImportFile; "Cancel" clears it.
class frmImportLists : public QDialog {
public:
    explicit frmImportLists(QWidget* parent = nullptr);
    ~frmImportLists() override;

    QString cImportFile;

private:
    void cmdGetImportFile_Action();
    void cmdCancel_Action();

    std::unique_ptr<Ui::frmImportLists> ui;
};
