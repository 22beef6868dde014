#pragma once

#include <memory>
#include <QDialog>
#include <QString>

namespace Ui {
class frmImportLists2;
}

// "Import Keyword Lists": a text area for pasted keywords, one per line. "OK" keeps the text in
// cKeywordList and closes; "Cancel" and the close box leave it empty. The area takes from a
// paste only what an import can use.
class frmImportLists2 : public QDialog {
public:
    // The most lists that one import makes.
    static constexpr int kMaximumLists = 50;
    // The area keeps the lines of one import with room for blank lines, repeats and names that
    // exist, which make no list; and no more characters than it lays out at once.
    static constexpr int kKeptLines = 20 * kMaximumLists;
    static constexpr int kKeptCharacters = 50'000;

    explicit frmImportLists2(QWidget* parent = nullptr);
    ~frmImportLists2() override;

    QString cKeywordList;

private:
    void cmdOK_Action();

    std::unique_ptr<Ui::frmImportLists2> ui;
};
