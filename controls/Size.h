#pragma once
// A width and height in pixels, kept free of any windowing library.

#include <ostream>

struct Size {
    int width = 0;
    int height = 0;

    friend bool operator==(const Size& a, const Size& b) { return a.width == b.width && a.height == b.height; }
    friend bool operator!=(const Size& a, const Size& b) { return !(a == b); }
};

inline void PrintTo(const Size& s, std::ostream* os)
{
    *os << s.width << " x " << s.height;
}
