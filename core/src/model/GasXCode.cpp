/*
 * Writes a listed gas as a short code and reads it back, and picks the unknown gas for a seed. Gas
 * and variant are packed into one number, which is multiplied modulo 2^20, masked and written five
 * bits a sign; reading undoes these steps in the opposite order.
 */
#include "vindeka/model/GasXCode.h"

namespace vindeka {

namespace {

// I, L, O and U are left out, so a code that holds one of them is refused.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ"; // 32 signs, 5 bits
constexpr std::uint32_t kCodeBits = 20;
constexpr std::uint32_t kCodeMask = (1U << kCodeBits) - 1;
constexpr std::uint32_t kVariants = 1024;
// An odd multiplier and its inverse modulo 2^20, and a mask: the code's bits are the gas's
// and the variant's scrambled, so that neighbouring gases get unlike codes.
constexpr std::uint32_t kMultiplier = 0x5BD1D;
constexpr std::uint32_t kInverse = [] {
    std::uint32_t inverse = 1;
    for (int i = 0; i < 5; ++i) { // Newton's step doubles the correct bits: 1, 2, 4, ... 32
        inverse *= 2 - kMultiplier * inverse;
    }
    return inverse & kCodeMask;
}();
static_assert(((kMultiplier * kInverse) & kCodeMask) == 1);
constexpr std::uint32_t kMask = 0xA36C9;

std::optional<std::uint32_t> SignValue(char c) {
    // Small letters count as capitals, so a code may be typed either way.
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    const std::size_t at = kAlphabet.find(upper);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(at);
}

} // namespace

std::string GasXCode(int listed, std::uint32_t variant) {
    // Seeds 5 and 1029 give the same variant, 5. The gas must be a valid list index, or the
    // remainder taken in GasXFromCode would name another gas.
    const std::uint32_t plain =
        (variant % kVariants) * kListedGasCount + static_cast<std::uint32_t>(listed);
    const std::uint32_t scrambled = ((plain * kMultiplier) & kCodeMask) ^ kMask;
    std::string code(kGasXCodeLength, '0');
    // Filled from the last sign backwards, lowest bits first, so that the reader, shifting left
    // from the first sign, rebuilds the same number.
    for (int i = kGasXCodeLength - 1, bits = 0; i >= 0; --i, bits += 5) {
        code[static_cast<std::size_t>(i)] = kAlphabet[(scrambled >> bits) & 31U];
    }
    return code;
}

std::optional<int> GasXFromCode(std::string_view code) {
    if (code.size() != kGasXCodeLength) {
        return std::nullopt;
    }
    std::uint32_t scrambled = 0;
    for (const char c : code) {
        const std::optional<std::uint32_t> value = SignValue(c);
        if (!value) {
            return std::nullopt;
        }
        scrambled = (scrambled << 5) | *value;
    }
    const std::uint32_t plain = ((scrambled ^ kMask) * kInverse) & kCodeMask;
    // GasXCode writes no number this high, so such a code was not made from a listed gas.
    if (plain >= kVariants * kListedGasCount) {
        return std::nullopt;
    }
    return static_cast<int>(plain % kListedGasCount);
}

Gas GasXChoice::For(std::uint32_t seed) const {
    // A gas set in advance wins over the seed; without one, equal seeds give equal gases.
    Gas gas = UnknownGas(listed.value_or(GasXFromSeed(seed)));
    gas.shown = shown;
    return gas;
}

int GasXFromSeed(std::uint32_t seed) {
    // SplitMix32's finaliser: every bit of the seed changes the gas.
    std::uint32_t z = seed + 0x9E3779B9U;
    z = (z ^ (z >> 16)) * 0x85EBCA6BU;
    z = (z ^ (z >> 13)) * 0xC2B2AE35U;
    z ^= z >> 16;
    return static_cast<int>(z % kListedGasCount);
}

} // namespace vindeka
