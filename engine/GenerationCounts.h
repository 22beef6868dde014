#pragma once

#include <QString>

// What one generation did not store, counted by reason, and the message that reports it.
struct GenerationCounts {
    int domainLabels = 0; // candidates that can be domain name labels, stored or held already
    int tooLong = 0;      // names refused for their length, each counted once
    int hyphenAtEdge = 0; // names refused for beginning or ending with "-", each counted once
    int lost = 0;         // names written, then undone by the database and not written again

    // The message shown after the generation; empty when nothing is to be reported.
    QString Report() const;
};
