#pragma once
// One of the program's dialog templates in the system's in-memory form, built from the template data: the extended
// dialog header (DLGTEMPLATEEX) and one entry per control (DLGITEMTEMPLATEEX), in template order, ready for
// DialogBoxIndirectParamA and CreateDialogIndirectParamA. Texts go from the ANSI code page to the form's UTF-16.

#include <windows.h>

#include <vector>

#include "res/DialogTemplate.h"

// The window class and styles a control of a template is created with.
struct ControlWindowClass {
    const wchar_t* className;
    DWORD style;
};

// The frame styles of a dialog: always a popup with a caption in the 8-point shell font, plus what the template asks.
[[nodiscard]] DWORD DialogStyle(const DialogTemplate& dialog);
[[nodiscard]] DWORD DialogExStyle(const DialogTemplate& dialog);
// Every control is a child window; visible, tab stop, group start and border as its styles say.
[[nodiscard]] ControlWindowClass ControlWindowClassOf(const ControlTemplate& control);

class DialogResource {
public:
    static constexpr WORD kFontPoints = 8;
    static constexpr const wchar_t* kFontName = L"MS Shell Dlg";

    explicit DialogResource(const DialogTemplate& dialog);

    // The template, aligned on a 32-bit boundary as the system requires; valid while this object lives.
    [[nodiscard]] LPCDLGTEMPLATEA Get() const { return reinterpret_cast<LPCDLGTEMPLATEA>(m_words.data()); }
    [[nodiscard]] std::size_t Size() const { return m_words.size() * sizeof(DWORD); }

private:
    std::vector<DWORD> m_words;
};
