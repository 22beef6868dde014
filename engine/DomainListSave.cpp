// Saving the current domain list for a keyword.
#include "engine/DomainNameEngine.h"

#include "core/App.h"
#include "core/TextMatch.h"
#include "engine/DomainLabel.h"
#include "engine/EngineWindow.h"
#include "platform/Dialogs.h"

namespace {

// Apostrophes and semicolons go, and so do format characters, which show nothing or turn the
// text around them; then the white space at the ends, so that no blank the removal leaves stays
// at an end.
QString cleanKeyword(const QString& keyword) {
    QString cleaned;
    cleaned.reserve(keyword.size());
    for (qsizetype i = 0; i < keyword.size();) {
        const bool pair =
            keyword[i].isHighSurrogate() && i + 1 < keyword.size() && keyword[i + 1].isLowSurrogate();
        const QStringView character = QStringView(keyword).mid(i, pair ? 2 : 1);
        const char32_t codePoint =
            pair ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
        if (codePoint != u'\'' && codePoint != u';' && QChar::category(codePoint) != QChar::Other_Format)
            cleaned.append(character);
        i += character.size();
    }
    return cleaned.trimmed();
}

} // namespace

QString DomainNameEngine::composeListName(const QString& keyword) const {
    const QString misspelling =
        window_.IsTicked(EngineWindow::Option::GenMisspellings) ? QStringLiteral("Misspelling") : QString();
    return keyword + u' ' + window_.GenCategoryText().trimmed() + u' ' + misspelling;
}

bool DomainNameEngine::SaveDomainListName(const QString& keyword, bool quiet) {
    App& app = App::instance();
    const QString cleaned = cleanKeyword(keyword);
    window_.SetKeywordText(cleaned);
    // A keyword with no character that a domain name can hold gives no name at all.
    if (DomainLabel::Clean(cleaned).isEmpty()) {
        if (!quiet)
            platform::Alert(
                QStringLiteral("Please enter a Domain name in the text box before clicking this button."));
        return false;
    }
    const QString listName = composeListName(cleaned);
    const QString addWords = App::BooleanTo01(window_.IsTicked(EngineWindow::Option::GenAddOns));
    const QString misspell = App::BooleanTo01(window_.IsTicked(EngineWindow::Option::GenMisspellings));

    if (window_.DomainListID() >= 1) {
        // The current list's row is rewritten. When that row is gone (the list was removed),
        // a new list is made instead, so that names are never filed under a removed list.
        const auto current = app.SPTSelect(QStringLiteral("SELECT ID FROM tDomainLists WHERE ID = ?"),
                                           {window_.DomainListID()});
        if (!current)
            return false;
        if (current->RecordCount() > 0)
            return app.SPTExecute(QStringLiteral("UPDATE tDomainLists SET cListName = ?, cListKeyword = ?, "
                                                 "lAddWords = ?, lMisspell = ? WHERE ID = ?"),
                                  {listName, cleaned, addWords, misspell, window_.DomainListID()});
    }
    return insertDomainList({listName, cleaned, addWords, misspell}, quiet);
}

bool DomainNameEngine::insertDomainList(const QVariantList& row, bool quiet) {
    App& app = App::instance();
    const QString listName = row[0].toString();
    // Letter case is ignored; "%" and "_" in a name are part of the name.
    const QString findByName = QStringLiteral("SELECT ID FROM tDomainLists WHERE %1 ORDER BY ID")
                                   .arg(TextMatch::Condition(QStringLiteral("cListName")));
    const auto existing = app.SPTSelect(findByName, {listName});
    if (!existing)
        return false;
    if (existing->RecordCount() > 0) {
        if (!quiet)
            platform::Alert(
                QStringLiteral("This domain name already exists.  Please choose another domain name."));
        return false;
    }
    const bool inserted = app.SPTExecute(
        QStringLiteral("INSERT INTO tDomainLists (cListName, cListKeyword, lAddWords, lMisspell, tCreate) "
                       "VALUES (?, ?, ?, ?, DATETIME())"),
        row);
    if (!inserted)
        return false;
    const auto created = app.SPTSelect(findByName, {listName});
    if (created && created->RecordCount() > 0)
        window_.SetDomainListID(static_cast<int>(created->Integer(1)));
    return true;
}
