#pragma once
#include <vector>

#include "rules/HandEvent.h"

// The story of one hand as the hand model told it: every play and pass in order, the ends of
// rounds, the cuts and fines, the win and each seat's payment. It keeps the model's own events,
// so the last-hand review shows what happened rather than a second account of the rules.
class HandRecord {
public:
    void Clear() { entries.clear(); }
    // Keeps what the review shows; the deal, refusals and the repeated passes of a seat already
    // out of the round (the table asks it again only to pass again) are left out.
    void Add(const std::vector<HandEvent>& events);
    const std::vector<HandEvent>& Entries() const { return entries; }
    // The hand has been won: the record is whole.
    bool IsComplete() const;

private:
    std::vector<HandEvent> entries;
};
