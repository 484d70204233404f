#pragma once
// The main window's stored placement: the ten numbers of the system's placement record, the text they are kept as
// in the profile ("flags,showCmd,minX,minY,maxX,maxY,left,top,right,bottom"), and the rule that decides whether a
// stored placement still leaves the window within the user's reach.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "controls/Point.h"
#include "controls/Rect.h"

// The value format, used for writing and for reading.
inline constexpr const char* kPlacementFormat = "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d";
// How many numbers a whole placement has.
inline constexpr int kPlacementFields = 10;
// Flag: a minimised window comes back maximised.
inline constexpr unsigned kRestoreToMaximized = 2;

// A placement record after its length member, in the record's order.
struct WindowPlacement {
    unsigned flags = 0;
    unsigned showCmd = 0;
    Point ptMinPosition;
    Point ptMaxPosition;
    // The frame rectangle in the normal (restored) state, in screen coordinates.
    Rect rcNormalPosition;

    friend bool operator==(const WindowPlacement& a, const WindowPlacement& b)
    {
        return a.flags == b.flags && a.showCmd == b.showCmd && a.ptMinPosition == b.ptMinPosition &&
               a.ptMaxPosition == b.ptMaxPosition && a.rcNormalPosition == b.rcNormalPosition;
    }
    friend bool operator!=(const WindowPlacement& a, const WindowPlacement& b) { return !(a == b); }
};

void PrintTo(const WindowPlacement& placement, std::ostream* os);

// Writes the members in record order through `format`, as the C library's formatted printing does: %u gives the
// next member as an unsigned number, %d as a signed one, %% a percent sign; every other byte is copied. The text
// ends before a directive of any other kind or one beyond the tenth member.
[[nodiscard]] std::string FormatPlacement(const WindowPlacement& placement, std::string_view format);

// Reads the members in record order from `text` as the C library's formatted scanning does with `format`: white
// space in the format matches any run of white space, also none; %u and %d skip white space, then take an optional
// sign and at least one decimal digit; any other byte must come next in the text. Returns how many members were
// converted. The scan stops at the first byte that does not match, at the end of the text, at a directive of another
// kind, and at a number out of range for 32 bits (%u takes -n as 2^32 - n, as the C library does); the members
// converted before the stop keep their new values. Nothing is read outside `text`.
[[nodiscard]] int ScanPlacement(std::string_view text, std::string_view format, WindowPlacement& placement);

// A stored placement as the keeper takes it: true, with `placement` filled, only when `text` gives all ten numbers
// through `format`; otherwise `placement` is left as it was, however much of it the text gave.
[[nodiscard]] bool ReadWholePlacement(std::string_view text, std::string_view format, WindowPlacement& placement);

// How a show command leaves the window.
enum class ShowState { Normal, Minimised, Maximised };

// The show commands that minimise (2, 6, 7 and 11) give Minimised, 3 gives Maximised; every other one, hiding
// included, gives Normal, since a hidden main window could never be closed again.
[[nodiscard]] ShowState ShowStateOf(unsigned showCmd);
// 1, 2 or 3.
[[nodiscard]] unsigned ShowCommandOf(ShowState state);

// The normal rectangle as a window takes it: the same left and top, the width and the height worked out without
// overflow and kept within 0 and the desktop's size (at least 0), as the system's largest tracking size keeps them.
[[nodiscard]] Rect LimitedRect(const Rect& normal, int maxWidth, int maxHeight);

// Where a window of `window`'s size opens when nothing placed it: centred on `over` (its owner, or a work area when
// it has none), then moved as little as it takes to lie inside `workArea`; a window larger than the work area keeps
// its top left corner there, so that its caption stays within reach.
[[nodiscard]] Rect CentredRect(const Rect& window, const Rect& over, const Rect& workArea);

// Whether a window given this stored placement opens maximised: one stored maximised, or minimised from the
// maximised state (the restore-to-maximised flag). Every other placement opens as a normal window: a program that
// started minimised would seem not to have started.
[[nodiscard]] bool OpensMaximised(const WindowPlacement& placement);

// Whether a stored normal rectangle may be applied: it must have an area and, where the program places its windows
// itself, the user must be able to take hold of its caption. The caption strip is the frame's top `captionHeight`
// rows (at least one, at most the whole height); a piece of it at least as wide as the strip is high (or the whole
// width of a narrower window) and at least half as high must lie on one of the work areas (the screens less their
// task bars and docks).
[[nodiscard]] bool IsReachable(const Rect& normal, const std::vector<Rect>& workAreas, int captionHeight,
                               bool placesWindows);
