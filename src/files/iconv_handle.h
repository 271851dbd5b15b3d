#pragma once

#include <iconv.h>

namespace kavrel {

// Owns one iconv conversion descriptor. Throws std::system_error when the converter does not
// exist on this system.
class IconvHandle {
  public:
    IconvHandle(const char* toCode, const char* fromCode);
    ~IconvHandle();
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    iconv_t get() const { return handle_; }

  private:
    iconv_t handle_;
};

}  // namespace kavrel
