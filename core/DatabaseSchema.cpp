/*
 * Builds, as SQL text, what a new database file starts with: one batch that creates seven tables
 * and one that inserts the first rows of three of them. Nothing here touches a database; the
 * caller runs the texts, the schema first, because the inserts name its tables. The rows come from
 * the constant arrays below.
 */
#include "core/DatabaseSchema.h"

#include <QStringList>

namespace DatabaseSchema {
namespace {

struct AddOnSeed {
    int id;
    const char* word;
    int prefix;
    int suffix;
    int inactive;
};

// A word may have both flags set, as halfprice does. The IDs are written out and must stay
// distinct, since a repeated primary key makes its insert fail.
constexpr AddOnSeed kAddOnSeeds[] = {
    {1, "products", 0, 1, 0}, {2, "accessories", 0, 1, 0}, {3, "gifts", 0, 1, 0},
    {4, "cheap", 1, 0, 0},    {5, "parts", 0, 1, 0},       {6, "equipment", 0, 1, 0},
    {7, "packages", 0, 1, 1}, {8, "new", 1, 0, 0},         {9, "forsale", 0, 1, 0},
    {10, "deals", 0, 1, 0},   {11, "sale", 0, 1, 1},       {12, "halfprice", 1, 1, 0},
    {13, "store", 0, 1, 0},   {14, "secondhand", 1, 0, 0}, {15, "rare", 1, 0, 0},
    {16, "buy", 1, 0, 0},     {17, "forless", 0, 1, 0},    {18, "custom", 1, 0, 0},
    {19, "4less", 0, 1, 0},
};

constexpr const char* kKeyboardSeeds[][2] = {
    {"a", "qwsxz"},   {"b", "vghn"},    {"c", "xdfv"},    {"d", "serfcx"}, {"e", "w34rfds"}, {"f", "drtgvc"},
    {"g", "ftyhbv"},  {"h", "gyujnb"},  {"i", "u89olkj"}, {"j", "huikmn"}, {"k", "jiolm"},   {"l", "kop"},
    {"m", "njk"},     {"n", "bhjm"},    {"o", "i90plk"},  {"p", "o0l"},    {"q", "12wsa"},   {"r", "e45tgfd"},
    {"s", "awedxz"},  {"t", "r56yhgf"}, {"u", "y78ikjh"}, {"v", "cfgb"},   {"w", "q23edsa"}, {"x", "zsdc"},
    {"y", "t67ujhg"}, {"z", "asx"},
};

// The position sets the ID, counted from 1, so "Checked/Available" gets 2; an entry put in the
// middle would shift the IDs after it.
constexpr const char* kStatusSeeds[] = {
    "Not Checked",
    "Checked/Available",
    "Checked/Not Available",
    "Checked/Available/On List",
    "Checked/Available/Timed Out",
};

} // namespace

// There is no IF NOT EXISTS, so the batch fails on a file that already has one of these tables.
// Each integer primary key is SQLite's row-id itself.
QString SchemaBatch() {
    return QStringLiteral(
        "create table tSettings (cName TEXT, cValue TEXT, PK integer, PRIMARY KEY(pk));"
        "create table tAddOnWords (ID integer, cWord TEXT, lPrefix Boolean, lSuffix Boolean, lInactive "
        "Boolean, "
        "PRIMARY KEY(ID));"
        "create table tDomainLists (ID integer, cListName TEXT, lAddWords Boolean, lBusWords Boolean, "
        "lMisspell Boolean, tListDate DATETIME, tCreate DATETIME, PRIMARY KEY(ID));"
        "create table tDomainNames (ID integer, DomainListID integer, cDomainName TEXT, lSelected Boolean, "
        "nComStatus INTEGER, nNetStatus INTEGER, nOrgStatus, nInfoStatus INTEGER, nMeStatus INTEGER, "
        "nBizStatus INTEGER, nUsStatus INTEGER, nMobiStatus INTEGER, PRIMARY KEY(ID));"
        "create table tKeyboardAdjacent (ID integer, cLetter TEXT, cAdjacent TEXT, PRIMARY KEY(ID));"
        "create table tStatuses (ID integer, cStatus TEXT, PRIMARY KEY(ID));"
        "create table tRegisterDomains (ID integer, cDomainName TEXT, lSelected Boolean, tAdded DATETIME, "
        "PRIMARY KEY(ID));");
}

QString SeedBatch() {
    // The seed texts are constants of this file: nothing from outside reaches them.
    QStringList statements;
    // The word goes between the quotes as it is, so it must hold no apostrophe, and no %3 either,
    // which the next arg would fill.
    for (const AddOnSeed& seed : kAddOnSeeds)
        statements << QStringLiteral("INSERT INTO tAddOnWords (ID, cWord, lPrefix, lSuffix, lInActive) "
                                     "VALUES (%1, '%2', %3, %4, %5);")
                          .arg(seed.id)
                          .arg(QLatin1String(seed.word))
                          .arg(seed.prefix)
                          .arg(seed.suffix)
                          .arg(seed.inactive);
    // The ID is left out, so SQLite assigns it: 1 to 26 in an empty table.
    for (const auto& [letter, adjacent] : kKeyboardSeeds)
        statements << QStringLiteral(
                          "INSERT INTO tKeyboardAdjacent (cLetter, cAdjacent) VALUES ('%1', '%2');")
                          .arg(QLatin1String(letter), QLatin1String(adjacent));
    int statusId = 1;
    for (const char* status : kStatusSeeds)
        statements << QStringLiteral("INSERT INTO tStatuses (ID, cStatus) VALUES (%1, '%2');")
                          .arg(statusId++)
                          .arg(QLatin1String(status));
    // Each statement brings its own semicolon, so nothing is needed between them.
    return statements.join(QString());
}

} // namespace DatabaseSchema
