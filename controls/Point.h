#pragma once
// A pixel position in device coordinates, kept free of any windowing library.

#include <ostream>

struct Point {
    int x = 0;
    int y = 0;

    friend bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(const Point& a, const Point& b) { return !(a == b); }
};

inline void PrintTo(const Point& p, std::ostream* os)
{
    *os << '(' << p.x << ", " << p.y << ')';
}
