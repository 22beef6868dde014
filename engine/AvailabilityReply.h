#pragma once

#include "engine/TopLevelDomains.h"

#include <functional>
#include <QString>

// The availability service's reply, "name.com=T,name.org=F,...", read into a status code for each
// top-level domain: Available for a flag "T" in any letter case, NotAvailable for any other flag,
// 0 for a domain that no item names. The later of two items for one domain counts; the name
// before the first "." is not compared. afterEachItem, when given, runs after each item, so that
// a caller can yield between them.
PerDomain<int> ReadAvailabilityReply(const QString& reply, const std::function<void()>& afterEachItem = {});
