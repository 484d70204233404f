/*
 * Converts a window placement to and from text, and works out from stored values how and where a
 * window opens. Formatting and scanning both walk a format given by the caller and count the
 * members they pass; one helper reads a member by that count and another stores it, in the same
 * order, so a text written with a format can be read back with it. The functions for show commands
 * and rectangles are plain calculations, and nothing here keeps state between calls.
 */
#include "ui/WindowPlacement.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr unsigned kShowNormal = 1;
constexpr unsigned kShowMinimized = 2;
constexpr unsigned kShowMaximized = 3;
constexpr unsigned kMinimize = 6;
constexpr unsigned kShowMinNoActive = 7;
constexpr unsigned kForceMinimize = 11;

constexpr std::int64_t kUnsignedSpan = std::int64_t{1} << 32;
constexpr std::int64_t kIntMax = 2147483647;
// Held in 64 bits so that its magnitude, 2147483648, can be formed by negating it.
constexpr std::int64_t kIntMin = -kIntMax - 1;

// The six characters are compared directly, so the locale has no effect and a negative char does
// no harm.
bool IsCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The member at `index` of the record order, widened so that both kinds fit.
std::int64_t FieldOf(const WindowPlacement& p, int index)
{
    switch (index) {
        case 0:
            return p.flags;
        case 1:
            return p.showCmd;
        case 2:
            return p.ptMinPosition.x;
        case 3:
            return p.ptMinPosition.y;
        case 4:
            return p.ptMaxPosition.x;
        case 5:
            return p.ptMaxPosition.y;
        case 6:
            return p.rcNormalPosition.left;
        case 7:
            return p.rcNormalPosition.top;
        case 8:
            return p.rcNormalPosition.right;
        default:
            return p.rcNormalPosition.bottom;
    }
}

// Stores a 32-bit pattern in the member at `index`, as the C library stores a conversion whatever its kind.
void SetField(WindowPlacement& p, int index, std::uint32_t bits)
{
    // The same bits read as signed: 4294967295 becomes -1.
    const auto value = static_cast<int>(bits);
    switch (index) {
        case 0:
            p.flags = bits;
            break;
        case 1:
            p.showCmd = bits;
            break;
        case 2:
            p.ptMinPosition.x = value;
            break;
        case 3:
            p.ptMinPosition.y = value;
            break;
        case 4:
            p.ptMaxPosition.x = value;
            break;
        case 5:
            p.ptMaxPosition.y = value;
            break;
        case 6:
            p.rcNormalPosition.left = value;
            break;
        case 7:
            p.rcNormalPosition.top = value;
            break;
        case 8:
            p.rcNormalPosition.right = value;
            break;
        default:
            p.rcNormalPosition.bottom = value;
            break;
    }
}

// Reads one %u or %d number at `pos`; false leaves `pos` anywhere.
bool ScanNumber(std::string_view text, std::size_t& pos, bool isUnsigned, std::uint32_t& bits)
{
    while (pos < text.size() && IsCSpace(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos >= text.size() || !IsDigit(text[pos]))
        return false;
    // %u takes up to 4294967295 with either sign; %d takes up to 2147483647, or 2147483648 after a
    // minus, which is the lowest int.
    const std::int64_t limit = isUnsigned ? kUnsignedSpan - 1 : (negative ? -kIntMin : kIntMax);
    std::int64_t magnitude = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        magnitude = magnitude * 10 + (text[pos] - '0');
        // Tested after each digit, so the value is never more than one digit past the limit and
        // cannot overflow 64 bits, however long the run of digits is.
        if (magnitude > limit)
            return false;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // The first remainder can be negative; adding the span and reducing again brings it into 0 to
    // 2^32 - 1. So -1 becomes 4294967295, and 5 stays 5.
    bits = static_cast<std::uint32_t>((value % kUnsignedSpan + kUnsignedSpan) % kUnsignedSpan);
    return true;
}

}  // namespace

void PrintTo(const WindowPlacement& p, std::ostream* os)
{
    *os << FormatPlacement(p, kPlacementFormat);
}

std::string FormatPlacement(const WindowPlacement& placement, std::string_view format)
{
    std::string text;
    int field = 0;
    for (std::size_t pos = 0; pos < format.size(); ++pos) {
        if (format[pos] != '%') {
            text += format[pos];
            continue;
        }
        // A percent sign at the very end yields '\0', which matches no directive and so ends the
        // text.
        const char directive = pos + 1 < format.size() ? format[pos + 1] : '\0';
        ++pos;
        if (directive == '%') {
            text += '%';
        } else if ((directive == 'u' || directive == 'd') && field < kPlacementFields) {
            // Reduced to 32 bits first, so either directive can print any member: -8 is held as
            // 4294967288, which %u prints as it stands and %d turns back into -8.
            const auto bits = static_cast<std::uint32_t>(FieldOf(placement, field++));
            text += directive == 'u' ? std::to_string(bits) : std::to_string(static_cast<std::int32_t>(bits));
        } else {
            break;
        }
    }
    return text;
}

int ScanPlacement(std::string_view text, std::string_view format, WindowPlacement& placement)
{
    // Both the result and the index of the next member to fill, so it moves on only after a number
    // was read.
    int converted = 0;
    std::size_t pos = 0;
    for (std::size_t f = 0; f < format.size(); ++f) {
        const char c = format[f];
        if (IsCSpace(c)) {
            while (pos < text.size() && IsCSpace(text[pos])) ++pos;
            continue;
        }
        if (c == '%' && f + 1 < format.size() && format[f + 1] != '%') {
            const char directive = format[++f];
            std::uint32_t bits = 0;
            // The order matters: no number is scanned until the directive is known and a member is
            // left to take it.
            if ((directive != 'u' && directive != 'd') || converted >= kPlacementFields ||
                !ScanNumber(text, pos, directive == 'u', bits))
                break;
            SetField(placement, converted++, bits);
            continue;
        }
        if (c == '%')
            ++f;  // "%%" stands for one percent sign
        // Unlike a number, a literal skips no white space before it: with "%u,%u" the text "1, 2"
        // gives both members, but "1 ,2" stops after the first.
        if (pos >= text.size() || text[pos] != c)
            break;
        ++pos;
    }
    return converted;
}

bool ReadWholePlacement(std::string_view text, std::string_view format, WindowPlacement& placement)
{
    // The scan changes members as it goes, so it works on a copy that is handed over only when all
    // ten were converted. Text after the last format character is not looked at.
    WindowPlacement read = placement;
    if (ScanPlacement(text, format, read) != kPlacementFields)
        return false;
    placement = read;
    return true;
}

ShowState ShowStateOf(unsigned showCmd)
{
    switch (showCmd) {
        case kShowMinimized:
        case kMinimize:
        case kShowMinNoActive:
        case kForceMinimize:
            return ShowState::Minimised;
        case kShowMaximized:
            return ShowState::Maximised;
        default:
            return ShowState::Normal;
    }
}

// Not an exact inverse of ShowStateOf: 6, 7 and 11 all come back as 2, and a hidden window's 0
// comes back as 1.
unsigned ShowCommandOf(ShowState state)
{
    switch (state) {
        case ShowState::Minimised:
            return kShowMinimized;
        case ShowState::Maximised:
            return kShowMaximized;
        case ShowState::Normal:
            break;
    }
    return kShowNormal;
}

Rect LimitedRect(const Rect& normal, int maxWidth, int maxHeight)
{
    // Never beyond the stored right and bottom, so the sums fit.
    const auto extent = [](int from, int to, int limit) {
        // The difference is taken in 64 bits, since edges at -2000000000 and 2000000000 lie
        // 4000000000 apart. Edges in reverse order give 0, and a negative limit counts as 0, which
        // also keeps the clamp's bounds in order.
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{to} - from, 0, std::max(limit, 0)));
    };
    return {normal.left, normal.top, normal.left + extent(normal.left, normal.right, maxWidth),
            normal.top + extent(normal.top, normal.bottom, maxHeight)};
}

Rect CentredRect(const Rect& window, const Rect& over, const Rect& workArea)
{
    // Widened, so that no sum overflows; a result beyond the int range is held at its edge.
    const auto place = [](std::int64_t size, std::int64_t overFrom, std::int64_t overTo, std::int64_t areaFrom,
                          std::int64_t areaTo) {
        // A size of 400 over 100 to 900 starts at 300; a size of 1000 starts at 0, sticking out
        // equally on both sides.
        const std::int64_t centred = overFrom + (overTo - overFrom - size) / 2;
        // The near edge is applied last so that it wins when the window does not fit: a size of
        // 1000 in an area from 0 to 800 is first pulled to -200, then put back to 0.
        return std::max(areaFrom, std::min(centred, areaTo - size));
    };
    const std::int64_t width = std::max<std::int64_t>(std::int64_t{window.right} - window.left, 0);
    const std::int64_t height = std::max<std::int64_t>(std::int64_t{window.bottom} - window.top, 0);
    const std::int64_t left = place(width, over.left, over.right, workArea.left, workArea.right);
    const std::int64_t top = place(height, over.top, over.bottom, workArea.top, workArea.bottom);
    const auto held = [](std::int64_t value) {
        return static_cast<int>(std::clamp<std::int64_t>(value, kIntMin, kIntMax));
    };
    // Each edge is held on its own, so a window pushed against the end of the int range can come
    // out smaller than its size.
    return {held(left), held(top), held(left + width), held(top + height)};
}

bool OpensMaximised(const WindowPlacement& placement)
{
    switch (ShowStateOf(placement.showCmd)) {
        case ShowState::Maximised:
            return true;
        case ShowState::Minimised:
            // Only this bit counts: flags of 3 open maximised, flags of 1 do not.
            return (placement.flags & kRestoreToMaximized) != 0;
        case ShowState::Normal:
            break;
    }
    return false;
}

bool IsReachable(const Rect& normal, const std::vector<Rect>& workAreas, int captionHeight, bool placesWindows)
{
    // Must come first: the clamp of the strip height below needs a height of at least 1 for its
    // bounds to be in order.
    if (normal.IsEmpty())
        return false;
    if (!placesWindows)
        return true;
    // Widened, so that no edge of a rectangle anywhere in the int range overflows.
    const std::int64_t width = std::int64_t{normal.right} - normal.left;
    // A caption of 30 on a frame 400 high gives 30, on a frame 20 high gives 20, and a caption of
    // 0 gives 1.
    const std::int64_t stripHeight =
        std::clamp<std::int64_t>(captionHeight, 1, std::int64_t{normal.bottom} - normal.top);
    const std::int64_t stripBottom = normal.top + stripHeight;
    const std::int64_t grabWidth = std::min(stripHeight, width);
    // Rounded up, so that a strip of one row still needs one row in view; 25 rows need 13.
    const std::int64_t grabHeight = (stripHeight + 1) / 2;
    // One work area must show enough by itself; pieces on two screens are not added up, and an
    // empty list gives false.
    return std::any_of(workAreas.begin(), workAreas.end(), [&](const Rect& area) {
        // A negative overlap means the two lie apart, and it fails because both minimums are at
        // least 1. With a strip 30 high, a window from 300 to 1100 shows only 20 columns on an
        // area ending at 320, so that area does not count.
        const std::int64_t across = std::int64_t{std::min(normal.right, area.right)} - std::max(normal.left, area.left);
        const std::int64_t down = std::min<std::int64_t>(stripBottom, area.bottom) - std::max(normal.top, area.top);
        return across >= grabWidth && down >= grabHeight;
    });
}
