#pragma once
// Where the tabs of a template's static text stop. The system's static control puts a stop every 8 average character
// widths; in a font wider for its average than the one the templates were drawn with, a line led by a tab can then
// run past the control's edge and wrap. The stops then come closer, just enough for every such line to fit.

#include <vector>

// A line that begins with `tabs` tabs, followed by a text `restWidth` pixels wide.
struct TabLedLine {
    int tabs = 0;
    int restWidth = 0;
};

// The distance between tab stops, in pixels, for a control `controlWidth` pixels wide: 8 average character widths,
// or less where that lets each tab-led line fit; never less than one average character width (at least a pixel), so
// that a tab still indents. A line that cannot fit even then is left to wrap and moves no stop.
[[nodiscard]] int StaticTextTabStop(int averageCharWidth, int controlWidth, const std::vector<TabLedLine>& lines);
