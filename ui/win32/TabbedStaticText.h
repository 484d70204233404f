#pragma once
// A template's static text painted with its tabs stopping where StaticTextTabStop puts them, as the Linux front-end
// does: the system's static control stops every 8 average character widths, so that in Windows' own dialog font a
// line led by a tab runs past the control's edge and wraps. Painted as the system paints a left-aligned static text
// (from the top, wrapped at words, in the colours and brush the dialog gives it); only the tab stops differ.

#include <windows.h>

class TabbedStaticText {
public:
    // Takes over the painting of the static control until it is destroyed; false when it cannot.
    static bool Attach(HWND control);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR data);
    static void Paint(HWND control, HDC dc);
};
