#pragma once

#include <cstddef>
#include <unordered_set>

namespace kavrel {

// The keys (rows' chips or pins) a step touched, gathered up to a limit: past it every key
// counts as touched, as looking at every row then costs less than gathering and finding keys.
template <typename Key>
class TouchedKeys {
  public:
    explicit TouchedKeys(size_t limit) : limit_(limit) {}

    void Insert(Key key) {
        if (all_) {
            return;
        }
        keys_.insert(key);
        if (keys_.size() > limit_) {
            all_ = true;
            keys_ = {};
        }
    }
    bool Contains(Key key) const { return all_ || keys_.contains(key); }
    bool Empty() const { return !all_ && keys_.empty(); }

  private:
    size_t limit_;
    std::unordered_set<Key> keys_;
    bool all_ = false;
};

}  // namespace kavrel
