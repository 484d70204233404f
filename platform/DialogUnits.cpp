/*
 * Converts dialog units to pixels from two base units, the average character width and the
 * character height. Both are held at 1 or more, and every conversion goes through one rounding
 * helper.
 */
#include "platform/DialogUnits.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

// FromFont divides by this length, so the alphabet and the constant must change together.
static_assert(std::char_traits<char>::length(DialogUnits::kAlphabet) == DialogUnits::kAlphabetLength);

constexpr int kUnitsPerCharWidth = 4;
constexpr int kUnitsPerCharHeight = 8;

// value * numerator / denominator rounded half away from zero, kept inside the int range.
int MulDiv(int value, int numerator, int denominator)
{
    // Widened first, as the product of two ints can exceed the int range.
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    // Division truncates toward zero, so half is added away from zero: 7 units at width 6 give (42
    // + 2) / 4 = 11, and -7 units give -11.
    const long long result = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<int>(
        std::clamp<long long>(result, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

DialogUnits::DialogUnits(int averageCharWidth, int charHeight)
    : m_averageCharWidth(std::max(averageCharWidth, 1)), m_charHeight(std::max(charHeight, 1))
{
}

DialogUnits DialogUnits::FromFont(int alphabetWidth, int charHeight)
{
    // An alphabet 340 pixels wide gives (340 + 26) / 52 = 7; a width that rounds to 0 is raised to
    // 1 by the constructor.
    return DialogUnits(MulDiv(alphabetWidth, 1, kAlphabetLength), charHeight);
}

int DialogUnits::ToPixelsX(int x) const
{
    return MulDiv(x, m_averageCharWidth, kUnitsPerCharWidth);
}

int DialogUnits::ToPixelsY(int y) const
{
    return MulDiv(y, m_charHeight, kUnitsPerCharHeight);
}
