#pragma once

#include <cstdint>
#include <memory>

#include "model/change_journal.h"
#include "model/document.h"
#include "model/net_pin_count.h"

namespace kavrel {

// The pin counts of one document, kept true as it changes: counted in full once, then each change
// its edit primitives report is taken in, so a command pays for what it changed rather than for a
// walk over every pin. A step that changes a large part of the board, and an assignment of a whole
// new document, drop the counts; the next question counts again.
class KeptPinCounts : public ChangeObserver {
  public:
    explicit KeptPinCounts(Document& document);
    ~KeptPinCounts();
    KeptPinCounts(const KeptPinCounts&) = delete;
    KeptPinCounts& operator=(const KeptPinCounts&) = delete;

    // The counts of the document as it is now. The object stays valid while held; it follows the
    // document until the counts are next dropped.
    std::shared_ptr<const PinCounts> Current();

    void Changed(const Change& change) override;
    void Replaced() override;

  private:
    // Whether the counts were taken from a document of this shape. A table edited around the
    // edit primitives (as tests set up their boards) is caught when it changed a size.
    bool FitsDocument() const;

    Document& document_;
    std::shared_ptr<PinCounts> counts_;
    int32_t netCount_ = 0;
    int64_t changesTaken_ = 0;
};

}  // namespace kavrel
