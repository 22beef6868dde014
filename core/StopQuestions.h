#pragma once

#include "platform/LongOperation.h"

#include <QString>

// Every stop question of the program's long operations, asked when the user wants to stop one
// (Escape, the close box, Quit) and after a failure that may come again for every item that
// follows. Only the outermost running operation's question is asked; the others name work that
// runs inside it, and are asked when that work runs by itself.
using StopQuestion = platform::LongOperation::StopQuestion;

// A check of the ticked names, and of one name or cell.
StopQuestion CheckingStopQuestion();
StopQuestion CheckingNameStopQuestion();
// A generation of names from the keyword.
StopQuestion GeneratingStopQuestion();
// The keyword import, one new list per line.
StopQuestion ImportingKeywordListsStopQuestion();
// The available names of the list put on the registration list.
StopQuestion AddingAvailableStopQuestion();
// The ticked names copied to the clipboard, and handed to the registrar's page.
StopQuestion CopyingNamesStopQuestion();
StopQuestion HandingOverStopQuestion();
// The loads of the views and of a list's rows.
StopQuestion ShowingDomainListsStopQuestion();
StopQuestion ShowingRegistrationListStopQuestion();
StopQuestion ReadingRowsStopQuestion();
StopQuestion FillingCategoriesStopQuestion();
// The download of the add-on words.
StopQuestion DownloadingAddOnWordsStopQuestion();

// The message of a failure that may come again for every item of a long operation: it shows the
// problem and offers to stop the operation. Going on is the default; Escape stops. A Stop marks
// the running operations stopped; true when the user chose it.
bool OfferToStop(const QString& problem, const StopQuestion& question);
