#pragma once

#include <optional>
#include <QString>

class QComboBox;

// Filling the window's two add-on category choosers from the add-on word store's categories.

struct CategoryChoice {
    int firstCategoryID; // the CategoryID of the first category in name order
    QString name;        // the name asked for, or the first category's name for an empty one
};

// Refills the chooser with every category in name order and chooses the named one (without
// regard to case), or the first when the name is empty. Nothing when there is no category or
// the read failed; the chooser is then empty. The chooser raises no change while it is filled.
std::optional<CategoryChoice> FillCategoryChooser(QComboBox& chooser, const QString& name);
