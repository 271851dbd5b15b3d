// Decoding any bytes must not crash; decoded text must encode, and decode again to itself.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "files/cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kavrel;
    // Any bytes must decode either to text or to a Cp932Invalid whose offset lies inside the
    // input. Aborting marks the input as a failure for the fuzzer.
    const auto decoded = DecodeCp932(std::string_view(reinterpret_cast<const char*>(data), size));
    if (const auto* invalid = std::get_if<Cp932Invalid>(&decoded)) {
        if (invalid->offset >= size) {
            std::abort();
        }
        return 0;
    }
    const std::u16string& text = std::get<std::u16string>(decoded);
    const auto encoded = EncodeCp932(text);
    // Decoded text must always encode back, and the re-decoded result must equal it exactly.
    if (!std::holds_alternative<std::string>(encoded)) {
        std::abort();
    }
    const auto again = DecodeCp932(std::get<std::string>(encoded));
    if (!std::holds_alternative<std::u16string>(again) || std::get<std::u16string>(again) != text) {
        std::abort();
    }
    return 0;
}
