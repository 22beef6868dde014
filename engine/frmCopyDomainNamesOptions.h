#pragma once

#include <memory>
#include <QDialog>

namespace Ui {
class frmCopyDomainNamesOptions;
}
class QRadioButton;

// "Copy Names": which form to copy ("Keywords Only" or "Domain Names Only") and whether to open
// the keyword-research page afterwards. The caller reads the three properties once it closed.
class frmCopyDomainNamesOptions : public QDialog {
public:
    explicit frmCopyDomainNamesOptions(QWidget* parent = nullptr);
    ~frmCopyDomainNamesOptions() override;

    bool lLoadExternalTool = false;
    bool lOK2Copy = false;
    int nCopyDomainNamesOption = 0;

    // The control array optCopyDomainNames: its members by index.
    QRadioButton* optCopyDomainNames(int index) const;

private:
    void optCopyDomainNames_Action(int index);
    void cmdOK_Action();

    std::unique_ptr<Ui::frmCopyDomainNamesOptions> ui;
};
