#pragma once
// The arithmetic of the layout kit: each registered control follows a change of the window's client size by fixed
// shares, with the rounding remainders carried from one resize to the next so that no control drifts.

#include <ostream>
#include <vector>

// A control's rectangle in its parent's coordinates.
struct LayoutRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const LayoutRect& a, const LayoutRect& b)
    {
        return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
    }
    friend bool operator!=(const LayoutRect& a, const LayoutRect& b) { return !(a == b); }
};

void PrintTo(const LayoutRect& rect, std::ostream* os);

// How much of a size change a control takes: left and width of the horizontal change, top and height of the
// vertical one, each in parts of the layout's scale.
struct LayoutShares {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class ResizeLayout {
public:
    static constexpr int kDefaultScale = 100;

    // A non-positive scale is taken as the default one.
    explicit ResizeLayout(int scale = kDefaultScale);

    struct Moved {
        int controlId;
        LayoutRect rect;

        friend bool operator==(const Moved& a, const Moved& b)
        {
            return a.controlId == b.controlId && a.rect == b.rect;
        }
    };

    // Registers a control at `rect`. Refused (false) unless every share lies in 0..scale, left + width and
    // top + height do not exceed the scale, and the control exists.
    [[nodiscard]] bool Add(int controlId, const LayoutShares& shares, const LayoutRect& rect, bool exists = true);

    // Follows a change of the client size; returns the controls of which at least one quantity was worked out,
    // with their new rectangles, in registration order. A quantity is worked out when its share is above 0 and
    // the change times the share plus the carried remainder is not 0. Nothing changes when both changes are 0.
    [[nodiscard]] std::vector<Moved> Resize(int dx, int dy);

    [[nodiscard]] int scale() const { return m_scale; }
    [[nodiscard]] bool empty() const { return m_controls.empty(); }
    void Clear() { m_controls.clear(); }

private:
    // Wider than the quantities so that a shortfall times the scale always fits.
    struct Remainders {
        long long left = 0;
        long long top = 0;
        long long width = 0;
        long long height = 0;
    };

    struct Control {
        int id;
        LayoutShares shares;
        LayoutRect rect;
        Remainders remainders;
    };

    // Applies `change` times `share` to `value`; false when the quantity is not worked out.
    bool Follow(int change, int share, int& value, long long& remainder, bool isSize) const;

    int m_scale;
    std::vector<Control> m_controls;
};

void PrintTo(const ResizeLayout::Moved& moved, std::ostream* os);
