/*
 * Works out which plural form a count takes by evaluating a C-style expression in n. Each
 * precedence level has its own method, which reads its operands through the next tighter level,
 * from Conditional down to Primary. They share one reading position that only moves forward and a
 * failure flag that is never cleared. Operands are read even when their value can't matter, since
 * the position has to pass them.
 */
#include "vindeka/text/PluralRule.h"

#include <cstddef>

namespace vindeka {

namespace {

// A recursive descent over the expression, evaluating as it reads, by C's precedence.
class PluralReader {
public:
    // Keeps a view only, so the expression must outlive the reader.
    PluralReader(std::string_view text, unsigned long n) : text_(text), n_(n) {}

    // Good for one call, as the position is not reset. Text left after a complete expression, as
    // in "n 1", fails it.
    std::optional<unsigned long> Whole() {
        const unsigned long value = Conditional();
        SkipSpace();
        if (failed_ || at_ != text_.size()) {
            return std::nullopt;
        }
        return value;
    }

private:
    void SkipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) {
            ++at_;
        }
    }
    // Takes `token` when it comes next (and not as the start of a longer one, for "<" and "<=").
    bool Take(std::string_view token) {
        SkipSpace();
        if (text_.substr(at_, token.size()) != token) {
            return false;
        }
        const std::size_t after = at_ + token.size();
        // Without this, Unary would take the "!" of a "!=" as a negation.
        const bool longer = token.size() == 1 && after < text_.size() && text_[after] == '=' &&
                            (token == "<" || token == ">" || token == "!");
        const bool doubled = token.size() == 1 && after < text_.size() &&
                             (token == "&" || token == "|") && text_[after] == token[0];
        if (longer || doubled) {
            return false;
        }
        at_ = after;
        return true;
    }
    // Reading goes on after a failure; the 0 is a filler that Whole discards.
    unsigned long Fail() {
        failed_ = true;
        return 0;
    }

    // Recursing on both branches makes chains group to the right: "n==1 ? 0 : n==2 ? 1 : 2" gives
    // 1 for n = 2. Both branches are evaluated, so a division by zero fails the expression even in
    // the one not chosen.
    unsigned long Conditional() {
        const unsigned long condition = Or();
        if (!Take("?")) {
            return condition;
        }
        const unsigned long yes = Conditional();
        if (!Take(":")) {
            return Fail();
        }
        const unsigned long no = Conditional();
        return condition != 0 ? yes : no;
    }
    unsigned long Or() {
        unsigned long value = And();
        while (Take("||")) {
            // Read before the test, because calling And() inside the || below could skip it and
            // leave its text unread.
            const unsigned long right = And();
            value = (value != 0 || right != 0) ? 1 : 0;
        }
        return value;
    }
    unsigned long And() {
        unsigned long value = Equality();
        while (Take("&&")) {
            const unsigned long right = Equality();
            value = (value != 0 && right != 0) ? 1 : 0;
        }
        return value;
    }
    unsigned long Equality() {
        unsigned long value = Relation();
        while (true) {
            if (Take("==")) {
                // The result is 0 or 1 and becomes the left side of the next comparison, as in C.
                value = value == Relation() ? 1 : 0;
            } else if (Take("!=")) {
                value = value != Relation() ? 1 : 0;
            } else {
                return value;
            }
        }
    }
    unsigned long Relation() {
        unsigned long value = Sum();
        while (true) {
            if (Take("<=")) {
                value = value <= Sum() ? 1 : 0;
            } else if (Take(">=")) {
                value = value >= Sum() ? 1 : 0;
            } else if (Take("<")) {
                value = value < Sum() ? 1 : 0;
            } else if (Take(">")) {
                value = value > Sum() ? 1 : 0;
            } else {
                return value;
            }
        }
    }
    unsigned long Sum() {
        unsigned long value = Product();
        while (true) {
            if (Take("+")) {
                value += Product();
            } else if (Take("-")) {
                // Unsigned arithmetic wraps below zero: with n = 1, "n-2" is a huge number and
                // "n-2>0" holds.
                value -= Product();
            } else {
                return value;
            }
        }
    }
    unsigned long Product() {
        unsigned long value = Unary();
        while (true) {
            if (Take("*")) {
                value *= Unary();
            } else if (Take("/") || Take("%")) {
                // Take has just moved past a one-character token, so the character behind the
                // position tells which operator it was.
                const bool remainder = text_[at_ - 1] == '%';
                const unsigned long divisor = Unary();
                if (divisor == 0) {
                    return Fail();
                }
                value = remainder ? value % divisor : value / divisor;
            } else {
                return value;
            }
        }
    }
    unsigned long Unary() {
        if (Take("!")) {
            // The recursion allows "!!n", which turns a count into 0 or 1. There is no unary
            // minus.
            return Unary() == 0 ? 1 : 0;
        }
        return Primary();
    }
    unsigned long Primary() {
        if (Take("(")) {
            // Parentheses start again at the loosest level, so they can hold a whole conditional.
            const unsigned long value = Conditional();
            return Take(")") ? value : Fail();
        }
        if (Take("n")) {
            return n_;
        }
        SkipSpace();
        if (at_ >= text_.size() || text_[at_] < '0' || text_[at_] > '9') {
            return Fail();
        }
        unsigned long value = 0;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
            value = value * 10 + static_cast<unsigned long>(text_[at_] - '0');
            ++at_;
        }
        return value;
    }

    std::string_view text_;
    unsigned long n_;
    std::size_t at_ = 0;
    // Needed beside the returned value, since 0 is also a valid result.
    bool failed_ = false;
};

} // namespace

// For "n%10==1 ? 0 : 1" and n = 21, the remainder is 1 and the form is 0. The result isn't checked
// against a language's number of forms; that is left to the caller.
std::optional<unsigned long> PluralForm(std::string_view expression, unsigned long n) {
    return PluralReader(expression, n).Whole();
}

} // namespace vindeka
