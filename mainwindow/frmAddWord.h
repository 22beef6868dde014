#pragma once

#include <memory>
#include <QDialog>
#include <QString>

namespace Ui {
class frmAddWord;
}

// "Add Word": asks for one add-on word and whether it may stand before and after the keyword.
// The caller sets cWord, shows the dialog modally and reads the three properties afterwards;
// "OK" fills them from the controls, "Cancel" and the close box leave them as they were.
class frmAddWord : public QDialog {
public:
    explicit frmAddWord(QWidget* parent = nullptr);
    ~frmAddWord() override;

    QString cWord;
    bool lPrefix = false;
    bool lSuffix = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Event_Open();
    void cmdOK_Action();

    std::unique_ptr<Ui::frmAddWord> ui;
    bool opened_ = false;
};
