#include "model/journal_link.h"

#include "model/change_journal.h"

namespace kavrel {

JournalLink& JournalLink::operator=(const JournalLink&) {
    // The document holding this link has just been given a whole new value (its tables are
    // assigned before its link).
    if (observer_ != nullptr) {
        observer_->Replaced();
    }
    return *this;
}

}  // namespace kavrel
