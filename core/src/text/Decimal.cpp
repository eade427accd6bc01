#include "Decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vindeka::decimal {

namespace {

// A non-negative whole number of any size: 32-bit limbs, least significant first, no
// leading zero limbs (zero is the empty vector).
class Big {
public:
    Big() = default;
    explicit Big(std::uint64_t v) {
        while (v != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(v));
            v >>= 32;
        }
    }

    bool IsZero() const { return limbs_.empty(); }

    void MulSmall(std::uint32_t m) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t p = static_cast<std::uint64_t>(limb) * m + carry;
            limb = static_cast<std::uint32_t>(p);
            carry = p >> 32;
        }
        if (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        }
        Trim();
    }
    void AddSmall(std::uint32_t a) {
        std::uint64_t carry = a;
        for (std::size_t i = 0; carry != 0; ++i) {
            if (i == limbs_.size()) {
                limbs_.push_back(0);
            }
            const std::uint64_t s = static_cast<std::uint64_t>(limbs_[i]) + carry;
            limbs_[i] = static_cast<std::uint32_t>(s);
            carry = s >> 32;
        }
    }
    // Divides by d, returns the remainder.
    std::uint32_t DivSmall(std::uint32_t d) {
        std::uint64_t rem = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            const std::uint64_t cur = (rem << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(cur / d);
            rem = cur % d;
        }
        Trim();
        return static_cast<std::uint32_t>(rem);
    }
    void ShiftLeft(int bits) {
        if (IsZero() || bits == 0) {
            return;
        }
        const int whole = bits / 32;
        const int part = bits % 32;
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0u);
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::size_t i = static_cast<std::size_t>(whole); i < limbs_.size(); ++i) {
                const std::uint32_t next = limbs_[i] >> (32 - part);
                limbs_[i] = (limbs_[i] << part) | carry;
                carry = next;
            }
            if (carry != 0) {
                limbs_.push_back(carry);
            }
        }
    }
    int BitLength() const {
        if (IsZero()) {
            return 0;
        }
        int bits = static_cast<int>(limbs_.size() - 1) * 32;
        for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1) {
            ++bits;
        }
        return bits;
    }
    friend int Compare(const Big& a, const Big& b) {
        if (a.limbs_.size() != b.limbs_.size()) {
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        }
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) {
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
            }
        }
        return 0;
    }
    // *this -= b, with *this >= b.
    void Subtract(const Big& b) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t d = static_cast<std::int64_t>(limbs_[i]) - borrow -
                             (i < b.limbs_.size() ? static_cast<std::int64_t>(b.limbs_[i]) : 0);
            borrow = d < 0 ? 1 : 0;
            if (d < 0) {
                d += static_cast<std::int64_t>(1) << 32;
            }
            limbs_[i] = static_cast<std::uint32_t>(d);
        }
        Trim();
    }
    // Decimal digits, most significant first ("0" for zero).
    std::string ToDecimal() const {
        if (IsZero()) {
            return "0";
        }
        Big rest = *this;
        std::string reversed;
        while (!rest.IsZero()) {
            std::uint32_t chunk = rest.DivSmall(1000000000u);
            for (int k = 0; k < 9; ++k) {
                reversed += static_cast<char>('0' + chunk % 10);
                chunk /= 10;
            }
        }
        while (reversed.size() > 1 && reversed.back() == '0') {
            reversed.pop_back();
        }
        return {reversed.rbegin(), reversed.rend()};
    }

private:
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) {
            limbs_.pop_back();
        }
    }
    std::vector<std::uint32_t> limbs_;
};

// Quotient and remainder of a / b, by shifting and subtracting (b > 0, the quotient small).
std::uint64_t Divide(Big a, const Big& b, bool& remainderNonZero) {
    std::uint64_t q = 0;
    const int shift = a.BitLength() - b.BitLength();
    for (int s = std::max(shift, 0); s >= 0; --s) {
        Big shifted = b;
        shifted.ShiftLeft(s);
        q <<= 1;
        if (Compare(a, shifted) >= 0) {
            a.Subtract(shifted);
            q |= 1;
        }
    }
    remainderNonZero = !a.IsZero();
    return q;
}

// Adds one unit in the last place of a digit string; true when it carried out of the front
// (the digits are then all zeros).
bool Increment(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    return true;
}

// Keeps the first `keep` digits of an exact digit string (keep >= 0), rounding half to even.
Digits Round(const Digits& exact, long long keep) {
    Digits out = exact;
    if (keep >= static_cast<long long>(exact.digits.size())) {
        out.digits.append(static_cast<std::size_t>(keep) - exact.digits.size(), '0');
        return out;
    }
    const std::string_view rest =
        std::string_view(exact.digits).substr(static_cast<std::size_t>(std::max(keep, 0LL)));
    out.digits = exact.digits.substr(0, static_cast<std::size_t>(std::max(keep, 0LL)));
    bool up = false;
    if (keep >= 0) {
        const char first = rest.front();
        const bool beyondHalf = first > '5' || (first == '5' && rest.find_first_not_of('0', 1) !=
                                                                    std::string_view::npos);
        const bool half = first == '5' && !beyondHalf;
        const bool lastOdd = !out.digits.empty() && ((out.digits.back() - '0') % 2 == 1);
        // With nothing kept, the kept value is 0, which is even.
        up = beyondHalf || (half && lastOdd);
    }
    if (up) {
        if (out.digits.empty() || Increment(out.digits)) {
            out.digits.insert(out.digits.begin(), '1');
            if (!out.digits.empty() && keep > 0) {
                out.digits.pop_back();
            }
            ++out.exponent;
        }
    }
    if (out.digits.empty()) {
        out.digits = "0";
        out.exponent = 0;
        out.negative = exact.negative;
    }
    return out;
}

} // namespace

Digits Exact(double value) {
    Digits out;
    out.negative = std::signbit(value);
    value = std::fabs(value);
    if (value == 0) {
        out.digits = "0";
        return out;
    }
    int binaryExponent = 0;
    const double fraction = std::frexp(value, &binaryExponent); // value = fraction x 2^e
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int shift = binaryExponent - 53; // value = mantissa x 2^shift
    Big n(mantissa);
    int decimalShift = 0; // value = n x 10^decimalShift
    if (shift >= 0) {
        n.ShiftLeft(shift);
    } else {
        // mantissa / 2^k = mantissa x 5^k / 10^k
        static constexpr std::uint32_t kPowersOfFive[14] = {
            1,     5,      25,      125,     625,      3125,      15625,
            78125, 390625, 1953125, 9765625, 48828125, 244140625, 1220703125};
        for (int k = -shift; k > 0; k -= 13) {
            n.MulSmall(kPowersOfFive[std::min(k, 13)]);
        }
        decimalShift = shift;
    }
    std::string digits = n.ToDecimal();
    const int length = static_cast<int>(digits.size());
    const std::size_t lastNonZero = digits.find_last_not_of('0');
    digits.erase(lastNonZero + 1);
    out.digits = digits;
    out.exponent = length + decimalShift;
    return out;
}

Digits RoundSignificant(const Digits& exact, int count) {
    if (exact.digits == "0") {
        Digits zero = exact;
        zero.digits.assign(static_cast<std::size_t>(std::max(count, 1)), '0');
        return zero;
    }
    Digits out = Round(exact, count);
    out.digits.resize(static_cast<std::size_t>(count), '0');
    return out;
}

Digits RoundDecimals(const Digits& exact, int decimals) {
    if (exact.digits == "0") {
        return exact;
    }
    return Round(exact, static_cast<long long>(exact.exponent) + decimals);
}

Parsed Nearest(bool negative, std::string_view text, long long exponent) {
    Parsed out;
    const std::size_t first = text.find_first_not_of('0');
    if (first == std::string_view::npos) {
        out.value = negative ? -0.0 : 0.0;
        return out;
    }
    std::string digits(text.substr(first));
    // Digits beyond the 800th cannot move the result past a tie between two doubles (those
    // need at most 767 significant digits), except by being non-zero: keep that as a sticky 1.
    constexpr std::size_t kKeptDigits = 800;
    if (digits.size() > kKeptDigits) {
        const bool more = digits.find_first_not_of('0', kKeptDigits) != std::string::npos;
        exponent += static_cast<long long>(digits.size() - kKeptDigits);
        digits.resize(kKeptDigits);
        if (more) {
            digits += '1';
            --exponent;
        }
    }
    // The value is 0.d1 d2 ... x 10^magnitude: far out of range either way.
    const long long magnitude = static_cast<long long>(digits.size()) + exponent;
    if (magnitude > 310) {
        out.overflow = true;
        return out;
    }
    if (magnitude < -330) {
        out.underflow = true;
        return out;
    }
    // value = numerator / denominator, whole numbers.
    Big numerator;
    for (const char c : digits) {
        numerator.MulSmall(10);
        numerator.AddSmall(static_cast<std::uint32_t>(c - '0'));
    }
    Big denominator(1);
    for (long long e = exponent; e > 0; --e) {
        numerator.MulSmall(10);
    }
    for (long long e = exponent; e < 0; ++e) {
        denominator.MulSmall(10);
    }
    // Scale by 2^s so that the quotient has 54 bits: 53 for the double and one to round on.
    int s = 54 - (numerator.BitLength() - denominator.BitLength());
    std::uint64_t q = 0;
    bool sticky = false;
    for (;;) {
        Big a = numerator;
        Big b = denominator;
        if (s >= 0) {
            a.ShiftLeft(s);
        } else {
            b.ShiftLeft(-s);
        }
        q = Divide(a, b, sticky);
        if (q >= (std::uint64_t{1} << 54)) {
            --s;
        } else if (q < (std::uint64_t{1} << 53)) {
            ++s;
        } else {
            break;
        }
    }
    // value = q x 2^-s, q in [2^53, 2^54): the leading bit's weight is 2^(53 - s).
    const int leading = 53 - s;
    // Bits the double keeps: 53, fewer below the smallest normal exponent.
    int keep = 53;
    if (leading < -1022) {
        keep = 53 - (-1022 - leading);
    }
    if (keep <= 0) {
        // Below half the smallest subnormal, or at most exactly half of it: rounds to 0 (half
        // goes to the even 0) unless just above half.
        const bool aboveHalf = keep == 0 && (q > (std::uint64_t{1} << 53) || sticky);
        if (!aboveHalf) {
            out.underflow = true;
            return out;
        }
        out.value = std::ldexp(1.0, -1074);
        out.value = negative ? -out.value : out.value;
        return out;
    }
    const int dropped = 54 - keep;
    std::uint64_t kept = q >> dropped;
    const std::uint64_t rest = q & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    if (rest > half || (rest == half && (sticky || (kept & 1) != 0))) {
        ++kept;
    }
    out.value = std::ldexp(static_cast<double>(kept), dropped - s);
    if (std::isinf(out.value)) {
        out.overflow = true;
        out.value = 0;
        return out;
    }
    if (negative) {
        out.value = -out.value;
    }
    return out;
}

} // namespace vindeka::decimal
