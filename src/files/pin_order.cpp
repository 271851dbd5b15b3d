#include "files/pin_order.h"

#include <algorithm>
#include <utility>

namespace kavrel {

namespace {

using Names = std::span<const std::u16string_view>;
using Keys = std::span<const PinSortKey>;

// Whether pin a sorts strictly before pin b.
bool PinComesBefore(Names names, Keys keys, size_t a, size_t b) {
    const PinSortKey& ka = keys[a];
    const PinSortKey& kb = keys[b];
    if (ka.numeric && kb.numeric) {
        return ka.value < kb.value;
    }
    if (ka.numeric != kb.numeric) {
        return ka.numeric;
    }
    return names[a] < names[b];
}

// A tournament tree over the positions still to be placed. Each node holds the first position
// of its range whose pin no other pin of the range comes strictly before (-1: none left).
class FirstMinimumTree {
  public:
    FirstMinimumTree(Names names, Keys keys, const std::vector<uint32_t>& order)
        : names_(names), keys_(keys), order_(order) {
        while (leaves_ < order.size()) {
            leaves_ *= 2;
        }
        nodes_.assign(2 * leaves_, -1);
        for (size_t p = 0; p < order.size(); ++p) {
            nodes_[leaves_ + p] = static_cast<int64_t>(p);
        }
        for (size_t node = leaves_ - 1; node >= 1; --node) {
            nodes_[node] = Better(nodes_[2 * node], nodes_[2 * node + 1]);
        }
    }

    int64_t First() const { return nodes_[1]; }

    // Position p now holds another pin (or none, when `placed`).
    void Update(size_t p, bool placed) {
        size_t node = leaves_ + p;
        nodes_[node] = placed ? -1 : static_cast<int64_t>(p);
        for (node /= 2; node >= 1; node /= 2) {
            nodes_[node] = Better(nodes_[2 * node], nodes_[2 * node + 1]);
        }
    }

  private:
    bool Before(size_t a, size_t b) const { return PinComesBefore(names_, keys_, a, b); }

    // `left` covers lower positions, so on a tie it wins: the walk keeps its first minimum.
    int64_t Better(int64_t left, int64_t right) const {
        if (left < 0) {
            return right;
        }
        if (right < 0) {
            return left;
        }
        return Before(order_[static_cast<size_t>(right)], order_[static_cast<size_t>(left)]) ? right
                                                                                             : left;
    }

    Names names_;
    Keys keys_;
    const std::vector<uint32_t>& order_;
    size_t leaves_ = 1;
    std::vector<int64_t> nodes_;
};

}  // namespace

void SelectionSortOrder(Names names, Keys keys, std::vector<uint32_t>& order) {
    order.resize(names.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<uint32_t>(i);
    }
    if (order.size() < 2) {
        return;
    }
    // When no two pins compare equal there is one sorted order, and any sort finds it; only ties
    // need the selection sort's exchanges. Pins numbered 1..n, the usual case, have none, and
    // pins already in that order need no sort.
    const auto before = [&](size_t a, size_t b) { return PinComesBefore(names, keys, a, b); };
    const auto notBefore = [&](size_t a, size_t b) { return !before(a, b); };
    if (std::adjacent_find(order.begin(), order.end(), notBefore) == order.end()) {
        return;
    }
    std::sort(order.begin(), order.end(), before);
    if (std::adjacent_find(order.begin(), order.end(), notBefore) == order.end()) {
        return;
    }
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<uint32_t>(i);
    }
    FirstMinimumTree tree(names, keys, order);
    for (size_t n = 0; n + 1 < order.size(); ++n) {
        const auto m = static_cast<size_t>(tree.First());
        std::swap(order[n], order[m]);
        tree.Update(n, true);
        if (m != n) {
            tree.Update(m, false);
        }
    }
}

}  // namespace kavrel
