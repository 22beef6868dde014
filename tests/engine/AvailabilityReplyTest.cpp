// Reading the availability service's reply into a status code per top-level domain.
#include "engine/AvailabilityReply.h"

#include <gtest/gtest.h>

namespace {

constexpr int T = DomainStatus::Available;
constexpr int F = DomainStatus::NotAvailable;

} // namespace

TEST(AvailabilityReplyTest, ItemsGiveTheirDomainsCodes) {
    const struct {
        const char* reply;
        PerDomain<int> codes; // in the order of kTopLevelDomains, 0 where no item names the domain
    } cases[] = {
        {"shoes.com=T,shoes.org=F,shoes.net=t", {T, F, T}},
        {"shoes.com=T\n", {T}},                  // the flag is read trimmed
        {"shoes.com=F,shoes.org=T\r\n", {F, T}}, // a line break after the last item
        {"shoes.info= T ,shoes.me=", {0, 0, 0, T, F}},
        {"shoes.com=T,shoes.com=F", {F}}, // the later item wins
        {"other.BIZ=T,shoes.xyz=T,,",
         {0, 0, 0, 0, 0, T}},                   // any name; unknown domains and empty items ignored
        {"shoes. com =T", {T}},                 // the domain is read trimmed
        {"shoes.com", {F}},                     // no flag is no "T"
        {"shoes.com=true,shoes.org=Y", {F, F}}, // only "T" is free
        {"shoes.mobi=T=F", {0, 0, 0, 0, 0, 0, 0, T}},
        {"my.shoes.com=T", {}}, // "shoes" is no top-level domain
        {"shoes=T", {}},
        {"nothing here", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadAvailabilityReply(QString::fromUtf8(c.reply)), c.codes) << c.reply;
}

TEST(AvailabilityReplyTest, EveryDomainOfTheTableIsReadByItsKey) {
    QStringList items;
    PerDomain<int> codes{};
    for (std::size_t domain = 0; domain < kTopLevelDomains.size(); ++domain) {
        // Every other domain free, in lower case as the batch check asks.
        const bool free = domain % 2 == 0;
        items << QStringLiteral("shoes.%1=%2")
                     .arg(QString::fromLatin1(kTopLevelDomains[domain].replyKey).toLower(), free ? "T" : "F");
        codes[domain] = free ? T : F;
    }
    EXPECT_EQ(ReadAvailabilityReply(items.join(',')), codes);
}

TEST(AvailabilityReplyTest, CallsBackAfterEachItem) {
    int calls = 0;
    ReadAvailabilityReply("shoes.com=T,,other=F,shoes.org=T", [&] { ++calls; });
    EXPECT_EQ(calls, 4);
}
