#include "mainwindow/OptionBoxes.h"

#include "ui_frmMain.h"

#include <algorithm>

constexpr PerDomain<OptionBox> kDomainBoxes{{
    {&Ui::frmMain::chkDomainCom, "Chk Domain COM", "TRUE"},
    {&Ui::frmMain::chkDomainOrg, "Chk Domain ORG", "TRUE"},
    {&Ui::frmMain::chkDomainNet, "Chk Domain NET", "TRUE"},
    {&Ui::frmMain::chkDomainInfo, "Chk Domain INFO", "FALSE"},
    {&Ui::frmMain::chkDomainMe, "Chk Domain ME", "FALSE"},
    {&Ui::frmMain::chkDomainBiz, "Chk Domain BIZ", "FALSE"},
    {&Ui::frmMain::chkDomainUS, "Chk Domain US", "FALSE"},
    {&Ui::frmMain::chkDomainMobi, "Chk Domain MOBI", "FALSE"},
}};

namespace {

constexpr bool complete(const OptionBox& row) {
    return row.box != nullptr && row.settingKey != nullptr && row.defaultValue != nullptr;
}

// A domain added to kTopLevelDomains without its box above fails to build.
static_assert(std::all_of(kDomainBoxes.begin(), kDomainBoxes.end(), complete),
              "every top-level domain needs its check box and its setting");

constexpr OptionBox kGeneratorBoxes[] = {
    {&Ui::frmMain::chkMisSPMissing, "Chk Missing Letters", "FALSE"},
    {&Ui::frmMain::chkMisSPDouble, "Chk Double Letters", "FALSE"},
    {&Ui::frmMain::chkMisSPReverse, "Chk Reversed Letters", "FALSE"},
    {&Ui::frmMain::chkMisSPKeyboard, "Chk Keyboard Adjacent Letters", "FALSE"},
    {&Ui::frmMain::chkHyphens, "Add with hyphens", "FALSE"},
    {&Ui::frmMain::chkGenAddOns, "Chk Add-On Words", "TRUE"},
    {&Ui::frmMain::chkGenMisspellings, "Chk Misspellings", "FALSE"},
};

constexpr auto kSavedBoxes = [] {
    std::array<OptionBox, kDomainBoxes.size() + std::size(kGeneratorBoxes)> all{};
    std::copy(std::begin(kGeneratorBoxes), std::end(kGeneratorBoxes),
              std::copy(kDomainBoxes.begin(), kDomainBoxes.end(), all.begin()));
    return all;
}();

} // namespace

std::span<const OptionBox> SavedOptionBoxes() {
    return kSavedBoxes;
}
