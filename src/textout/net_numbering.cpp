/*
 * Reads the numbers already used in net names of the form "N" plus a number, and writes such a
 * name from a number.
 */
#include "textout/net_numbering.h"

#include <optional>
#include <string>
#include <string_view>

#include "model/numeric_text.h"
#include "model/serial_names.h"

namespace kavrel {

int64_t FirstFreeNetNumber(const std::vector<Net>& nets) {
    int64_t next = 1;
    for (const Net& net : nets) {
        const std::u16string_view name = net.Name;
        if (name.empty() || name.front() != u'N') {
            continue;
        }
        // ReadInt64 stays below 2^63 - 1, so adding one cannot overflow.
        const std::optional<int64_t> number = ReadInt64(name.substr(1));
        // Only a number at or above next raises it, so net order does not matter: N7 then N3 gives
        // 8.
        if (number && *number >= next) {
            next = *number + 1;
        }
    }
    return next;
}

std::u16string NumberedNetName(int64_t number) {
    return u"N" + ZeroPadded(number, 4);
}

}  // namespace kavrel
