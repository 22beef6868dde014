#pragma once

// The fixture of the generation tests: an App with its database, a category "Test" (ID 2) to
// fill with add-on words, and the engine on a fake window that starts a new list.
#include "tests/engine/EngineFixture.h"

using Option = EngineWindow::Option;

class GenerationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(app->SPTExecute("INSERT INTO tCategories (cName) VALUES ('Test')"));
        window.category = "Test";
        window.domainListID = -1;
    }
    void AddWord(const QString& word, bool prefix, bool suffix) {
        ASSERT_TRUE(app->SPTExecute(
            "INSERT INTO tAddOnWords (cWord, lPrefix, lSuffix, CategoryID) VALUES (?, ?, ?, 2)",
            {word, prefix ? 1 : 0, suffix ? 1 : 0}));
    }
    QStringList Names() { return Column("SELECT cDomainName FROM tDomainNames ORDER BY ID"); }
    QStringList KeywordForms() {
        return Column("SELECT cDomainNameWithSpaces FROM tDomainNames ORDER BY ID");
    }
    void Generate(const QString& keyword) {
        window.keyword = keyword;
        engine.GenerateDomainNames();
    }
};
