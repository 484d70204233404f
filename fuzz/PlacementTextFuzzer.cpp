// The stored window placement on any profile text: the scan converts at most ten members and counts as the C
// library's sscanf does, a placement read whole writes back to a text that reads as the same placement, and the
// rectangle taken from it is cut to a desktop without overflow. A format from the input is scanned too, for bounds.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "ui/WindowPlacement.h"

namespace {

using fuzz::Require;

// Where sscanf and the scan may differ: a number too long for 32 bits, which sscanf does not define.
constexpr std::size_t kSafeDigits = 9;

bool HasLongNumber(std::string_view text)
{
    std::size_t run = 0;
    for (char c : text) {
        run = c >= '0' && c <= '9' ? run + 1 : 0;
        if (run > kSafeDigits)
            return true;
    }
    return false;
}

// The count and members the C library reads from the text up to its first zero byte.
int ScanWithSscanf(std::string_view text, WindowPlacement& p)
{
    const std::string terminated(text.substr(0, text.find('\0')));
    Rect& r = p.rcNormalPosition;
    const int count =
        std::sscanf(terminated.c_str(), kPlacementFormat, &p.flags, &p.showCmd, &p.ptMinPosition.x, &p.ptMinPosition.y,
                    &p.ptMaxPosition.x, &p.ptMaxPosition.y, &r.left, &r.top, &r.right, &r.bottom);
    return count < 0 ? 0 : count;
}

void CheckLimits(const WindowPlacement& p)
{
    const Rect& normal = p.rcNormalPosition;
    const int maxWidth = p.ptMaxPosition.x;
    const int maxHeight = p.ptMaxPosition.y;
    const Rect limited = LimitedRect(normal, maxWidth, maxHeight);
    Require(limited.left == normal.left && limited.top == normal.top, "the limited rectangle keeps its corner");
    Require(limited.Width() >= 0 && limited.Width() <= std::max(maxWidth, 0) && limited.Height() >= 0 &&
                limited.Height() <= std::max(maxHeight, 0),
            "the limited rectangle fits the desktop");
    const Rect workArea{p.ptMinPosition.x, p.ptMinPosition.y, maxWidth, maxHeight};
    if (IsReachable(normal, {workArea}, static_cast<int>(p.flags), true)) {
        Require(!normal.IsEmpty(), "a reachable rectangle has an area");
        Require(std::max(normal.left, workArea.left) < std::min(normal.right, workArea.right) &&
                    std::max(normal.top, workArea.top) < std::min(normal.bottom, workArea.bottom),
                "a reachable rectangle's caption lies on the work area");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput input(data, size);
    const bool ownFormat = (input.TakeByte() & 1) != 0;
    const std::string_view format = ownFormat ? input.TakeUntilNul() : std::string_view(kPlacementFormat);
    const std::string_view text = input.TakeRest();

    WindowPlacement placement;
    const int count = ScanPlacement(text, format, placement);
    Require(count >= 0 && count <= kPlacementFields, "at most ten members are converted");
    CheckLimits(placement);
    if (ownFormat)
        return 0;

    if (!HasLongNumber(text)) {
        WindowPlacement byLibrary;
        Require(ScanWithSscanf(text, byLibrary) == count, "the count is the C library's");
        if (count == kPlacementFields)
            Require(byLibrary == placement, "the members are the C library's");
    }
    if (count == kPlacementFields) {
        WindowPlacement again;
        Require(
            ScanPlacement(FormatPlacement(placement, kPlacementFormat), kPlacementFormat, again) == kPlacementFields &&
                again == placement,
            "a placement read whole writes back to a text that reads the same");
    }
    return 0;
}
