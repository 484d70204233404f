/*
 * Moves and sizes registered controls as their window changes size. Add checks and stores a
 * control; Resize then runs its four quantities through Follow, which updates the stored rectangle
 * and remainder in place. Each call builds on the one before, so every size change must be passed
 * once, as a difference.
 */
#include "platform/ResizeLayout.h"

#include <algorithm>
#include <limits>

void PrintTo(const LayoutRect& rect, std::ostream* os)
{
    *os << "(" << rect.left << ", " << rect.top << ", " << rect.width << " x " << rect.height << ")";
}

void PrintTo(const ResizeLayout::Moved& moved, std::ostream* os)
{
    *os << "control " << moved.controlId << " at ";
    PrintTo(moved.rect, os);
}

ResizeLayout::ResizeLayout(int scale) : m_scale(scale > 0 ? scale : kDefaultScale) {}

bool ResizeLayout::Add(int controlId, const LayoutShares& shares, const LayoutRect& rect, bool exists)
{
    const auto inScale = [this](int share) { return share >= 0 && share <= m_scale; };
    if (!exists || !inScale(shares.left) || !inScale(shares.top) || !inScale(shares.width) || !inScale(shares.height))
        return false;
    if (shares.left + shares.width > m_scale || shares.top + shares.height > m_scale)
        return false;
    m_controls.push_back({controlId, shares, rect, {}});
    return true;
}

bool ResizeLayout::Follow(int change, int share, int& value, long long& remainder, bool isSize) const
{
    if (share <= 0)
        return false;
    const long long total = static_cast<long long>(change) * share + remainder;
    if (total == 0) {
        // The change used up the carried remainder; keeping it would make the control drift.
        remainder = 0;
        return false;
    }
    // At scale 100, a share of 50 and a change of 3 total 150: the value moves by 1 and 50 is
    // carried, so a further change of 1 totals 100 and moves it by 1 again.
    long long next = value + total / m_scale;
    remainder = total % m_scale;
    if (isSize && next < 0) {
        // Keep the shortfall so that the size comes back when the window grows again.
        remainder += next * m_scale;
        next = 0;
    }
    value =
        static_cast<int>(std::clamp<long long>(next, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // True even when only the remainder changed, so Resize may report a control whose rectangle is
    // the same.
    return true;
}

std::vector<ResizeLayout::Moved> ResizeLayout::Resize(int dx, int dy)
{
    std::vector<Moved> moved;
    if (dx == 0 && dy == 0)
        return moved;
    for (Control& control : m_controls) {
        LayoutRect& rect = control.rect;
        Remainders& rem = control.remainders;
        // Every quantity is worked out, so no short-circuit between them.
        const bool left = Follow(dx, control.shares.left, rect.left, rem.left, false);
        const bool top = Follow(dy, control.shares.top, rect.top, rem.top, false);
        const bool width = Follow(dx, control.shares.width, rect.width, rem.width, true);
        const bool height = Follow(dy, control.shares.height, rect.height, rem.height, true);
        if (left || top || width || height)
            moved.push_back({control.id, rect});
    }
    return moved;
}
