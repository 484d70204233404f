#pragma once
// Colours print as rgb(...) when a check on rendered pixels fails.

#include <QColor>
#include <ostream>

inline void PrintTo(const QColor& colour, std::ostream* os)
{
    *os << "rgb(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ')';
}
