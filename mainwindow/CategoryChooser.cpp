/*
 * Reads the categories once and copies their names into the combo box, noting on the way the index
 * of the row that matches the requested name. The selection is set after the loop, and signals
 * stay blocked until the function returns, so a caller has to act on the returned choice itself.
 */
#include "mainwindow/CategoryChooser.h"

#include "core/AddOnWordStore.h"
#include "core/App.h"
#include "core/RecordSet.h"
#include "core/StopQuestions.h"
#include "platform/EventLoop.h"
#include "platform/LongOperation.h"

#include <QComboBox>
#include <QSignalBlocker>

std::optional<CategoryChoice> FillCategoryChooser(QComboBox& chooser, const QString& name) {
    // It yields once per category: the window starts nothing inside it.
    const platform::LongOperation operation(FillingCategoriesStopQuestion());
    const QSignalBlocker quiet(&chooser);
    chooser.clear();
    const auto categories = AddOnWordStore(App::instance()).Categories();
    if (!categories || categories->RecordCount() == 0)
        return std::nullopt;
    // The id is taken before the loop, which leaves the record set past its last row.
    CategoryChoice choice{AddOnCategoryRow(*categories).id, name};
    int chosen = -1;
    platform::YieldUntilStopped yield;
    for (categories->MoveFirst(); !categories->AtEnd(); categories->MoveNext()) {
        const QString category = AddOnCategoryRow(*categories).name;
        // The count before the item is added is the index it will get: a match on the third
        // category gives 2. Later matches are ignored.
        if (chosen < 0 && !name.isEmpty() && category.compare(name, Qt::CaseInsensitive) == 0)
            chosen = chooser.count();
        chooser.addItem(category);
        yield();
    }
    if (name.isEmpty())
        choice.name = chooser.itemText(0);
    // A name that matches no row (a failed insert) chooses the first category.
    chooser.setCurrentIndex(chosen < 0 ? 0 : chosen);
    return choice;
}
