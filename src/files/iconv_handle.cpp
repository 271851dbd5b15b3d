/*
 * Opens an iconv converter in the constructor and closes it in the destructor, so each IconvHandle
 * owns one descriptor for its whole lifetime.
 */
#include "files/iconv_handle.h"

#include <cerrno>
#include <string>
#include <system_error>

namespace kavrel {

IconvHandle::IconvHandle(const char* toCode, const char* fromCode)
    : handle_(iconv_open(toCode, fromCode)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
        throw std::system_error(errno, std::generic_category(),
                                std::string("iconv_open ") + fromCode + " -> " + toCode);
    }
}

IconvHandle::~IconvHandle() {
    iconv_close(handle_);
}

}  // namespace kavrel
