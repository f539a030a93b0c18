/*
 * Provides integer scaling and number parsing, each with a defined result for input that would
 * overflow or divide by zero.
 */
#include "platform/win_types.h"

#include <cstdint>
#include <cstdlib>

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    // Two 32-bit factors always fit a 64-bit product, so only the final quotient needs a range
    // check.
    const long long product = static_cast<long long>(number) * numerator;
    const long long divisor = std::llabs(static_cast<long long>(denominator));
    // Adding half the divisor to the magnitude rounds halves away from zero: for -5 * 1 / 2 this
    // is (5 + 1) / 2 = 3, and the sign restored below gives -3.
    const long long quotient = (std::llabs(product) + divisor / 2) / divisor;
    const bool negative = (product < 0) != (denominator < 0);
    const long long result = negative ? -quotient : quotient;
    if (result > INT32_MAX || result < INT32_MIN)
        return -1; // the result does not fit, as the system's MulDiv answers
    return static_cast<int>(result);
}

int _wtoi(const WCHAR* text)
{
    if (text == nullptr)
        return 0;
    const WCHAR* p = text;
    while (*p == u' ' || *p == u'\t' || *p == u'\n' || *p == u'\r' || *p == u'\v' || *p == u'\f')
        ++p;
    bool negative = false;
    if (*p == u'+' || *p == u'-') {
        negative = *p == u'-';
        ++p;
    }
    std::uint32_t value = 0;
    while (*p >= u'0' && *p <= u'9') {
        value = value * 10u + static_cast<std::uint32_t>(*p - u'0');
        ++p;
    }
    if (negative)
        value = 0u - value;
    return static_cast<int>(value);
}
