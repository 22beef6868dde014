#pragma once

#include "engine/DomainLabel.h"

#include <QString>

// What one generation did not store, counted by reason, and the message that reports it.
struct GenerationCounts {
    int domainLabels = 0;              // candidates that can be domain name labels, stored or held already
    int refused = 0;                   // names refused because they cannot be labels, each counted once
    int tooLong = 0;                   // of those, the names too long
    int hyphenAtEdge = 0;              // of those, the names that begin or end with "-" (a name may be both)
    int lost = 0;                      // names written, then undone by the database and not written again
    DomainLabel::Faults keywordFaults; // why the keyword's own name is no label

    // Counts one refused name for every reason that applies to it.
    void CountRefused(DomainLabel::Faults faults);
    // The message shown after the generation; empty when nothing is to be reported.
    QString Report() const;
};
