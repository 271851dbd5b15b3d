/*
 * Keeps a scratch folder for the benchmarks in the system temp directory, named with the process
 * id. The project and netlist files of each board are written there on first request; a file
 * already present is reused. The folder and everything in it are removed when the static instance
 * is destroyed at exit. Paths travel as UTF-16 and are turned into UTF-8 for the filesystem calls.
 */
#include "bench_files.h"

#include <unistd.h>

#include <stdexcept>
#include <string>

#include "files/project_file_writer.h"
#include "model/unicode.h"
#include "textout/export_files.h"
#include "textout/netlist_text.h"

namespace kavrel::bench {

namespace {

// Any write error ends the benchmark with an exception rather than timing a file that is missing.
void WriteOrThrow(std::optional<FileError> error) {
    if (error) {
        throw std::runtime_error("cannot write a benchmark file");
    }
}

}  // namespace

BenchFiles& BenchFiles::Get() {
    static BenchFiles files;
    return files;
}

BenchFiles::BenchFiles()
    : folder_(std::filesystem::temp_directory_path() /
              ("kavrel-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
}

BenchFiles::~BenchFiles() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(folder_, ignored);
}

std::u16string BenchFiles::ScratchPath(std::u16string_view name) const {
    return Utf8ToUtf16((folder_ / Utf16ToUtf8(name)).string());
}

std::u16string BenchFiles::ProjectPath(BoardSize size, bool japaneseNames) {
    const std::u16string path = ScratchPath(
        Utf8ToUtf16(std::string(BoardLabel(size)) + (japaneseNames ? "-ja" : "") + ".KVR"));
    // Written once per name and run; later calls only return the path.
    if (!std::filesystem::exists(Utf16ToUtf8(path))) {
        // Japanese names need a board of their own; the plain board is a copy of the shared one.
        const Document board = japaneseNames ? BenchBoard(size, true) : Document(SharedBoard(size));
        WriteOrThrow(WriteProjectFile(board, path));
    }
    return path;
}

std::u16string BenchFiles::NetlistPath(BoardSize size) {
    const std::u16string path = ScratchPath(Utf8ToUtf16(std::string(BoardLabel(size)) + ".NET"));
    if (!std::filesystem::exists(Utf16ToUtf8(path))) {
        const Document& board = SharedBoard(size);
        WriteOrThrow(WriteNetlistFiles(board, BuildNetlistText(board, NetlistForm::DkStandard),
                                       NetlistForm::DkStandard, Utf16ToUtf8(path)));
    }
    return path;
}

}  // namespace kavrel::bench
