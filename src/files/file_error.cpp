/*
 * Builds the message text for a FileError: WriteFailed and NameNotStorable read as saving
 * failures, and every other kind as a reading failure.
 */
#include "files/file_error.h"

namespace kavrel {

bool IsSaveError(FileErrorKind kind) {
    return kind == FileErrorKind::WriteFailed || kind == FileErrorKind::NameNotStorable;
}

std::u16string FileErrorMessage(const FileError& error) {
    std::u16string message = u"ファイル「" + error.path + u"」";
    message += IsSaveError(error.kind) ? u"に保存できません。" : u"を読み込めません。";
    message += u"\r\n";
    // A line of 0 means no line is concerned, so the line prefix is left out.
    if (error.line > 0) {
        const std::string digits = std::to_string(error.line);
        message += std::u16string(digits.begin(), digits.end()) + u"行目: ";
    }
    message += error.reason;
    return message;
}

}  // namespace kavrel
