#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace kavrel {

enum class FileErrorKind {
    ReadFailed,       // the system could not open or read the file
    WriteFailed,      // the system could not create, write or replace the file
    EmptyFile,        // a project file of 0 bytes
    InvalidText,      // bytes that are not code page 932 text
    NameNotStorable,  // a name the file cannot hold; nothing was written
    LimitExceeded,    // more nets, chips or pins than a document can hold
    BadSyntax,        // a netlist block the reading rule cannot take apart
};

// Why a file could not be read or written. The window shows FileErrorMessage(error).
struct FileError {
    FileErrorKind kind = FileErrorKind::ReadFailed;
    std::u16string path;    // filled in by the functions that know the file
    int32_t line = 0;       // 1-based line of the file; 0 when no line is concerned
    std::u16string reason;  // Japanese, one sentence
    std::u16string name;    // the offending name, where one is concerned

    bool operator==(const FileError&) const = default;
};

// True for errors of saving (the file was not written), false for errors of reading.
bool IsSaveError(FileErrorKind kind);

// The message text: the file, the line when there is one, and the reason, e.g.
// "ファイル「/work/board.KVR」を読み込めません。\r\n3行目: ...".
std::u16string FileErrorMessage(const FileError& error);

// A value or the error that prevented it.
template <typename T>
class FileResult {
  public:
    FileResult(T value) : state_(std::move(value)) {}
    FileResult(FileError error) : state_(std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const FileError& error() const { return std::get<1>(state_); }
    FileError& error() { return std::get<1>(state_); }

  private:
    std::variant<T, FileError> state_;
};

}  // namespace kavrel
