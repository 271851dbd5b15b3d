#pragma once

namespace kavrel {

struct ChangeJournal;

// The journal a document records into while a step runs. Not part of the document's value: a
// copy of the document records nowhere, and documents compare equal whatever their links.
class JournalLink {
  public:
    JournalLink() = default;
    JournalLink(const JournalLink&) {}
    JournalLink& operator=(const JournalLink&) { return *this; }
    ~JournalLink() = default;

    ChangeJournal* get() const { return journal_; }
    void Attach(ChangeJournal* journal) { journal_ = journal; }

    bool operator==(const JournalLink&) const { return true; }

  private:
    ChangeJournal* journal_ = nullptr;
};

}  // namespace kavrel
