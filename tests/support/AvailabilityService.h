#pragma once

#include <functional>
#include <QByteArray>
#include <QString>

// The availability service as the tests and the benchmarks stand it in: it answers the list of a
// request "...?list=a.com,a.org" with "a.com=T,a.org=F", each item asked about with its flag.
namespace AvailabilityService {

// Whether the service calls an item it is asked about ("shoes.com") free.
using Rule = std::function<bool(const QString& item)>;

// Every item free.
bool EveryItemFree(const QString& item);
// Items of ".com" free, in any letter case, every other one taken.
bool DotComFree(const QString& item);

// The answer to a request for the target (the path and query as sent).
QByteArray Answer(const QByteArray& target, const Rule& free = EveryItemFree);

} // namespace AvailabilityService
