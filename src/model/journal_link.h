#pragma once

namespace kavrel {

struct ChangeJournal;
class ChangeObserver;

// Where a document's edit primitives report their changes: the journal recording the running step
// (undo), and an observer that keeps something derived from the document up to date. Not part of
// the document's value: a copy of the document reports nowhere, documents compare equal whatever
// their links, and a document assigned a new value keeps its links and tells its observer.
class JournalLink {
  public:
    JournalLink() = default;
    JournalLink(const JournalLink&) {}
    JournalLink& operator=(const JournalLink&);
    ~JournalLink() = default;

    ChangeJournal* get() const { return journal_; }
    void Attach(ChangeJournal* journal) { journal_ = journal; }

    ChangeObserver* Observer() const { return observer_; }
    void Observe(ChangeObserver* observer) { observer_ = observer; }

    bool operator==(const JournalLink&) const { return true; }

  private:
    ChangeJournal* journal_ = nullptr;
    ChangeObserver* observer_ = nullptr;
};

}  // namespace kavrel
