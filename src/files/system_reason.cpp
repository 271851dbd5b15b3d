/*
 * Turns errno values into Japanese reason text for messages. Common codes get a fixed wording, and
 * any other code gets the standard generic_category message after a Japanese lead. SystemReason
 * puts that text in full-width parentheses after the caller's description, and PathText converts a
 * path's string to UTF-16.
 */
#include "files/system_reason.h"

#include <cerrno>
#include <system_error>

#include "model/unicode.h"

namespace kavrel {

std::u16string SystemErrorText(int error) {
    switch (error) {
        case ENOENT:
            return u"ファイルまたはフォルダーがありません";
        case EACCES:
            return u"アクセスが許可されていません";
        case EPERM:
            return u"操作が許可されていません";
        case EROFS:
            return u"読み取り専用の場所です";
        case ENOSPC:
            return u"ディスクの空きが足りません";
        case EDQUOT:
            return u"ディスクの使用量が割り当ての上限に達しています";
        case EIO:
            return u"ディスクの読み書きでエラーが起きました";
        case EISDIR:
            return u"フォルダーです";
        case ENOTDIR:
            return u"パスの途中にフォルダーでないものがあります";
        case ENAMETOOLONG:
            return u"ファイル名が長すぎます";
        case EXDEV:
            return u"別のドライブをまたいで移動できません";
        case EMFILE:
            return u"開いているファイルが多すぎます";
        case ENOMEM:
            return u"メモリが足りません";
        default:
            return u"システムのエラー: " + Utf8ToUtf16(std::generic_category().message(error));
    }
}

// For example, SystemReason(u"開けません", ENOENT) gives "開けません（ファイルまたはフォルダーがありません）。".
std::u16string SystemReason(std::u16string_view what, int error) {
    return std::u16string(what) + u"（" + SystemErrorText(error) + u"）。";
}

std::u16string PathText(const std::filesystem::path& path) {
    return Utf8ToUtf16(path.string());
}

}  // namespace kavrel
