#pragma once

#include <cstdint>

#include "model/document.h"

namespace kavrel::bench {

// A board at the tables' capacity: `chips` chips named U1.. with `pinsPerChip` pins each, `nets`
// nets named N0001.., and every pin but each chip's last on a net, spread evenly over the nets.
Document LargeDocument(int32_t chips, int32_t pinsPerChip, int32_t nets);

}  // namespace kavrel::bench
