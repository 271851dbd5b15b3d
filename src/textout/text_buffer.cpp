/*
 * Grows the storage to the larger of the needed size and double the current size.
 */
#include "textout/text_buffer.h"

#include <algorithm>

namespace kavrel {

void TextBuffer::Grow(size_t units) {
    text_.resize(std::max(end_ + units, text_.size() * 2));
}

}  // namespace kavrel
