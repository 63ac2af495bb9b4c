/*
 * Appends the hand model's events in the order they arrive, and takes a Won event among them as
 * the sign of a whole record.
 */
#include "rules/HandRecord.h"

#include <algorithm>

void HandRecord::Add(const std::vector<HandEvent>& events) {
    for (const HandEvent& e : events) {
        switch (e.kind) {
            case HandEvent::Kind::Dealt:
            case HandEvent::Kind::Refused:
                break;
            case HandEvent::Kind::Passed:
                if (e.other != 1) entries.push_back(e);
                break;
            // Kinds not named above are kept, including any added later.
            default:
                entries.push_back(e);
                break;
        }
    }
}

bool HandRecord::IsComplete() const {
    return std::any_of(entries.begin(), entries.end(),
                       [](const HandEvent& e) { return e.kind == HandEvent::Kind::Won; });
}
