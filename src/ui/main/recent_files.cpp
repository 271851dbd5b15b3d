#include "ui/main/recent_files.h"

#include <algorithm>

namespace kavrel {

namespace {

constexpr std::u16string_view kListName = u"recent-files";

}  // namespace

std::vector<std::u16string> RecentFiles::Items() const {
    std::vector<std::u16string> items;
    // The stored file may have been edited by hand: no empty entries, no repeats, no more than
    // the menu shows.
    for (std::u16string& path : platform_.ReadStoredList(kListName)) {
        if (items.size() == kMaximum) {
            break;
        }
        if (!path.empty() && std::find(items.begin(), items.end(), path) == items.end()) {
            items.push_back(std::move(path));
        }
    }
    return items;
}

void RecentFiles::Add(const std::u16string& path) {
    std::vector<std::u16string> items = Items();
    std::erase(items, path);
    items.insert(items.begin(), path);
    if (items.size() > kMaximum) {
        items.resize(kMaximum);
    }
    platform_.StoreList(kListName, items);
}

void RecentFiles::Remove(const std::u16string& path) {
    std::vector<std::u16string> items = Items();
    std::erase(items, path);
    platform_.StoreList(kListName, items);
}

}  // namespace kavrel
