#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ui/controls/platform_services.h"

namespace kavrel {

// The project files opened or saved last, most recent first, kept through the platform's stored
// lists. Every call reads the stored list again, so two Kavrel windows open at once do not
// undo each other's entries.
class RecentFiles {
  public:
    static constexpr size_t kMaximum = 8;

    explicit RecentFiles(PlatformServices& platform) : platform_(platform) {}

    // At most kMaximum paths, each once, most recent first.
    std::vector<std::u16string> Items() const;
    // Puts path first; an older entry of the same path goes.
    void Add(const std::u16string& path);
    void Remove(const std::u16string& path);

  private:
    PlatformServices& platform_;
};

}  // namespace kavrel
