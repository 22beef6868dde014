// The names grid and its query follow the table of top-level domains.
#include "tests/engine/EngineFixture.h"
#include "tests/support/QtPrinting.h"

#include "engine/GridRows.h"
#include "engine/TopLevelDomains.h"

class TopLevelDomainsTest : public EngineFixture {};

TEST_F(TopLevelDomainsTest, NamesGridShowsEachDomainsStatusInItsColumn) {
    // Each domain's status column holds the domain's position, so a column read or shown out of
    // place shows as a wrong number.
    QStringList columns{"ID", "DomainListID", "cDomainName"};
    // The values go into the SQL text as they stand, so the name carries its own quotes. The
    // expected row starts with the bare name, since ID and list number are not shown.
    QStringList values{"7", "1", "'shoes'"};
    QStringList shown{"shoes"};
    for (int domain = 0; domain < static_cast<int>(kTopLevelDomains.size()); ++domain) {
        // Column, value and expected text grow in one pass and so stay aligned: domain 2 adds the
        // third entry's column, the value 2 and the text "2".
        columns << QLatin1String(kTopLevelDomains[static_cast<std::size_t>(domain)].statusColumn);
        values << QString::number(domain);
        shown << QString::number(domain);
    }
    ASSERT_TRUE(app->SPTExecute(QStringLiteral("INSERT INTO tDomainNames (%1) VALUES (%2)")
                                    .arg(columns.join(", "), values.join(", "))));
    window.domainListID = 1;
    engine.LoadDomainNames();
    ASSERT_EQ(window.names.Rows(), 1);
    // The record's ID travels as the row's item data.
    EXPECT_EQ(window.names.Row(1).ItemData().toString(), "7");
    EXPECT_EQ(FakeEngineWindow::Rows(window.names, DomainNameRow::kGridColumns),
              QStringList{shown.join('|')});
    for (int domain = 0; domain < static_cast<int>(kTopLevelDomains.size()); ++domain)
        EXPECT_EQ(DomainNameRow::GridColumnDomain(DomainNameRow::StatusGridColumn(domain)), domain);
    // Columns 0 and 1 (the name) and the one past the last belong to no domain.
    for (int column : {0, 1, DomainNameRow::kGridColumns + 1})
        EXPECT_EQ(DomainNameRow::GridColumnDomain(column), -1) << column;
}

TEST_F(TopLevelDomainsTest, EachStatusColumnsHeaderSortsByItsDomain) {
    for (int domain = 0; domain < static_cast<int>(kTopLevelDomains.size()); ++domain) {
        engine.DomainNamesSortOrder(DomainNameRow::StatusGridColumn(domain));
        EXPECT_EQ(app->GetSetting("DomainNames.Order", "?"),
                  QLatin1String(kTopLevelDomains[static_cast<std::size_t>(domain)].sortValue));
    }
    // The loop left a domain's sort value in the setting, so finding the name here proves that
    // this call wrote it.
    engine.DomainNamesSortOrder(DomainNameRow::kGridColumns + 1);
    EXPECT_EQ(app->GetSetting("DomainNames.Order", "?"), "cDomainName");
}
