/*
 * Puts values into a text wherever it has `{...}`. `substitute` cuts out each expression and hands
 * it to `evaluate`, which returns a variable's text as it stands if the expression is just its
 * name, and otherwise lets a `Calculator` work it out. The calculator's methods share one view,
 * `rest_`, which gets shorter as signs and words are taken from its front. Each level of
 * precedence has its method: `sum` calls `product`, which calls `factor`, which goes back to `sum`
 * inside brackets.
 */
#include "platform/art/Expression.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/geometry/Geometry.h"

namespace fuselo {

namespace {

/// Works out arithmetic by recursive descent.
class Calculator {
public:
    // Only views and a reference are kept, so the text and the variables must outlive the
    // calculator.
    Calculator(std::string_view text, const Variables& variables)
        : whole_(text), rest_(text), variables_(variables) {}

    // Something may be left over, as in `2 3`, where `sum` stops after the 2. A division by zero
    // ends here too, since its result is not finite.
    double result() {
        const double value = sum();
        if (!trim(rest_).empty() || !std::isfinite(value)) {
            fail("has no value");
        }
        return value;
    }

private:
    [[noreturn]] void fail(std::string_view problem) const {
        throw ArgumentError(concat("{", whole_, "} ", problem));
    }

    // Blanks are dropped even if the sign is not there, so `factor` can start reading a word at
    // once.
    bool take(char sign) {
        rest_ = trim(rest_);
        const bool found = rest_.starts_with(sign);
        rest_.remove_prefix(found ? 1 : 0);
        return found;
    }

    // The loop works from left to right: `7 - 2 - 1` is 5, then 4.
    double sum() {
        double value = product();
        while (true) {
            if (take('+')) {
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = factor();
        while (true) {
            if (take('*')) {
                value *= factor();
            } else if (take('/')) {
                value /= factor();
            } else if (take('%')) {
                // The result has the sign of the left side: `-7 % 3` is -1.
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take('-')) {
            return -factor();
        }
        if (take('(')) {
            return closed(sum());
        }
        // `std::isalnum` is undefined for negative values, hence the `unsigned char`.
        const auto* end = std::ranges::find_if(rest_, [](unsigned char letter) {
            return std::isalnum(letter) == 0 && letter != '_' && letter != '.';
        });
        const std::string_view word(rest_.begin(), end);
        rest_.remove_prefix(word.size());
        // Only a bracket after the word tells a function from a variable or a number.
        return take('(') ? closed(call(word)) : valueOf(word);
    }

    // The argument is worked out before the call, so the inside of the brackets is already taken
    // when the closing one is looked for.
    double closed(double value) {
        if (!take(')')) {
            fail("lacks a closing bracket");
        }
        return value;
    }

    // Starts behind the opening bracket and leaves the closing one to `closed`. Angles are in
    // degrees, so `sin(90)` is 1.
    double call(std::string_view function) {
        const double first = sum();
        if ((function == "min" || function == "max") && take(',')) {
            return function == "min" ? std::min(first, sum()) : std::max(first, sum());
        }
        if (function == "sin" || function == "cos") {
            return function == "sin" ? std::sin(toRadians(first)) : std::cos(toRadians(first));
        }
        if (function == "floor" || function == "abs") {
            return function == "floor" ? std::floor(first) : std::abs(first);
        }
        fail(concat("calls the unknown function '", function, "'"));
    }

    // A variable's text must itself be a number here; arithmetic in it is not worked out.
    double valueOf(std::string_view word) const {
        const auto variable = variables_.find(word);
        const auto value = parseNumber(variable == variables_.end() ? word : variable->second);
        if (!value) {
            fail(concat("needs a number or a known variable for '", word, "'"));
        }
        return *value;
    }

    std::string_view whole_;
    std::string_view rest_;
    const Variables& variables_;
};

std::string evaluate(std::string_view expression, const Variables& variables) {
    if (const auto variable = variables.find(trim(expression)); variable != variables.end()) {
        return variable->second;
    }
    // Rounding to six decimals keeps the noise of binary fractions out of the text: `1 / 3` gives
    // 0.333333.
    return numberText(std::round(Calculator(expression, variables).result() * 1e6) / 1e6);
}

}  // namespace

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == text.npos) {
            throw ArgumentError(concat("'", text, "' lacks a closing brace"));
        }
        result.append(text.substr(0, open));
        result.append(evaluate(text.substr(open + 1, close - open - 1), variables));
        // The text moves on past the brace, so braces in an inserted value are not looked at
        // again.
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

}  // namespace fuselo
