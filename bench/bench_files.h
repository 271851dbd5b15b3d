#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "bench_board.h"

namespace kavrel::bench {

// The boards' files in a scratch folder that lives as long as the run: the project file and the
// exported netlist of each board, written on first use.
class BenchFiles {
  public:
    static BenchFiles& Get();
    ~BenchFiles();
    BenchFiles(const BenchFiles&) = delete;
    BenchFiles& operator=(const BenchFiles&) = delete;

    std::u16string ProjectPath(BoardSize size, bool japaneseNames = false);
    std::u16string NetlistPath(BoardSize size);
    // A path in the scratch folder for files a benchmark writes.
    std::u16string ScratchPath(std::u16string_view name) const;

  private:
    BenchFiles();
    std::filesystem::path folder_;
};

}  // namespace kavrel::bench
