// The window's saved bounds and the option check boxes.
#include "mainwindow/frmMain.h"

#include "core/App.h"
#include "core/LeadingNumber.h"
#include "mainwindow/OptionBoxes.h"
#include "ui_frmMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>

namespace {

// Pixels between the welcome caption and each separator.
constexpr int kWelcomeGap = 6;

int numberSetting(const QString& key, int defaultValue) {
    return static_cast<int>(LeadingInteger(App::instance().GetSetting(key, QString::number(defaultValue))));
}

} // namespace

// Each box stores its state at every change, as "True" or "False".
void frmMain::connectOptionBoxes() {
    for (const OptionBox& setting : SavedOptionBoxes()) {
        QCheckBox* box = (*ui).*setting.box;
        const QString key = QLatin1String(setting.settingKey);
        connect(box, &QCheckBox::toggled, this, [key](bool ticked) {
            App::instance().SaveSetting(key, ticked ? QStringLiteral("True") : QStringLiteral("False"));
        });
    }
}

// The bounds are those of the content area below the menu bar, the area the layouts are drawn
// for: at the first open 837 x 600 at 100, 100.
void frmMain::LoadFormSettings() {
    const int top = numberSetting(cName + QStringLiteral(".Top"), 100);
    const int left = numberSetting(cName + QStringLiteral(".Left"), 100);
    const int barHeight = menuBar()->sizeHint().height();
    const QRect current = geometry();
    const int width = numberSetting(cName + QStringLiteral(".Width"), current.width());
    const int height = numberSetting(cName + QStringLiteral(".Height"), current.height() - barHeight);
    setGeometry(qMax(left, 10), qMax(top, 10), qMax(width, 400), qMax(height, 200) + barHeight);

    // The caption is measured in the font it is drawn in (bold, fitted to its box), with a small
    // gap on each side, so that the separators end short of its first and last letters.
    const QLabel* welcome = ui->lblMainWelcome;
    nMainWelcomeLength = welcome->fontMetrics().horizontalAdvance(welcome->text()) + 2 * kWelcomeGap;
    FormResized();

    for (const OptionBox& setting : SavedOptionBoxes()) {
        QCheckBox* box = (*ui).*setting.box;
        const QString value = App::instance().GetSetting(QLatin1String(setting.settingKey),
                                                         QLatin1String(setting.defaultValue));
        const QSignalBlocker quiet(box); // the stored state needs no storing again
        box->setChecked(value.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0);
    }
}

void frmMain::SaveFormSettings() {
    App& app = App::instance();
    const QRect bounds = geometry();
    const int barHeight = menuBar()->sizeHint().height();
    // The first store that fails ends the chain.
    app.SaveSetting(cName + QStringLiteral(".Top"), QString::number(bounds.top())) &&
        app.SaveSetting(cName + QStringLiteral(".Left"), QString::number(bounds.left())) &&
        app.SaveSetting(cName + QStringLiteral(".Width"), QString::number(bounds.width())) &&
        app.SaveSetting(cName + QStringLiteral(".Height"), QString::number(bounds.height() - barHeight));
}
