#pragma once

#include "engine/TopLevelDomains.h"

#include <span>

class QCheckBox;
namespace Ui {
class frmMain;
}

// A check box of the main window and the setting that keeps whether it is ticked.
struct OptionBox {
    QCheckBox* Ui::frmMain::*box;
    const char* settingKey;   // "Chk Domain COM"
    const char* defaultValue; // "TRUE" or "FALSE": the state before anything is stored
};

// The check box of each top-level domain, by its index in kTopLevelDomains.
extern const PerDomain<OptionBox> kDomainBoxes;

// Every box whose state is kept, in the order in which they are restored: the domains' boxes
// first, then the generator's options.
std::span<const OptionBox> SavedOptionBoxes();
