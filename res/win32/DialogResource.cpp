/*
 * Lays out a dialog template word by word as the system reads it from memory: the header with
 * caption and font, then an entry for each control. WordWriter collects 16-bit words, and
 * DialogResource keeps them joined into 32-bit ones, which gives the buffer its alignment. The
 * style functions translate the program's flags into window styles. The system finds the fields by
 * position, so the order of the writes is the format itself.
 */
#include "res/win32/DialogResource.h"

#include <commctrl.h>

#include <string>

namespace {

constexpr WORD kExtendedVersion = 1;
constexpr WORD kExtendedSignature = 0xFFFF;
// A name given as a number instead of a text.
constexpr WORD kOrdinal = 0xFFFF;

// The words of the template as they are written, 16 bits at a time.
class WordWriter {
public:
    void Word(WORD value) { m_words.push_back(value); }
    void Dword(DWORD value)
    {
        Word(LOWORD(value));
        Word(HIWORD(value));
    }
    // Goes through short so that a negative coordinate keeps its two's-complement bits: -1 becomes
    // 0xFFFF.
    void Short(int value) { Word(static_cast<WORD>(static_cast<short>(value))); }
    void Text(const std::wstring& text)
    {
        m_words.insert(m_words.end(), text.begin(), text.end());
        Word(0);
    }
    void WideText(const wchar_t* text) { Text(std::wstring(text)); }
    // Each control's entry starts on a 32-bit boundary.
    void AlignToDword()
    {
        // An odd count of words ends halfway through a 32-bit unit, so one zero word fills it.
        if (m_words.size() % 2 != 0)
            Word(0);
    }
    [[nodiscard]] std::vector<DWORD> Dwords()
    {
        AlignToDword();
        std::vector<DWORD> dwords(m_words.size() / 2);
        // The first word of each pair is the low half, which on little-endian Windows keeps the
        // words in their order in memory.
        for (std::size_t i = 0; i < dwords.size(); ++i)
            dwords[i] = static_cast<DWORD>(m_words[2 * i]) | (static_cast<DWORD>(m_words[2 * i + 1]) << 16);
        return dwords;
    }

private:
    std::vector<WORD> m_words;
};

std::wstring Widened(const char* text)
{
    const int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    // The length counts the closing null, so 1 is an empty text and 0 a failed conversion. "OK"
    // gives 3 and is cut to 2 below, since Text adds a null of its own.
    if (length <= 1)
        return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
    wide.resize(static_cast<std::size_t>(length - 1));
    return wide;
}

void WriteHeader(WordWriter& out, const DialogTemplate& dialog)
{
    // Version 1 followed by the signature 0xFFFF marks the extended form.
    out.Word(kExtendedVersion);
    out.Word(kExtendedSignature);
    out.Dword(0);  // help context
    out.Dword(DialogExStyle(dialog));
    out.Dword(DialogStyle(dialog));
    out.Word(static_cast<WORD>(dialog.controls.size()));
    out.Short(0);
    out.Short(0);
    out.Short(dialog.width);
    out.Short(dialog.height);
    out.Word(0);  // no menu
    out.Word(0);  // the system's dialog class
    out.Text(Widened(dialog.caption));
    // The font fields may stand here because DialogStyle sets DS_SETFONT for every dialog; without
    // that style the system would take them for the start of the first control.
    out.Word(DialogResource::kFontPoints);
    out.Word(FW_NORMAL);
    // Italic flag in the low byte, character set in the high one.
    out.Word(MAKEWORD(FALSE, DEFAULT_CHARSET));
    out.WideText(DialogResource::kFontName);
}

void WriteControl(WordWriter& out, const ControlTemplate& control)
{
    const ControlWindowClass windowClass = ControlWindowClassOf(control);
    out.AlignToDword();
    out.Dword(0);  // help context
    out.Dword(0);  // extended style
    out.Dword(windowClass.style);
    out.Short(control.x);
    out.Short(control.y);
    out.Short(control.width);
    out.Short(control.height);
    // The id has 32 bits here, so kIdStatic, -1, is written as 0xFFFFFFFF.
    out.Dword(static_cast<DWORD>(control.id));
    out.WideText(windowClass.className);
    // An icon control names its picture by resource number: for icon 131 the words are 0xFFFF and
    // 131, with no closing null.
    if (control.kind == ControlKind::Icon) {
        out.Word(kOrdinal);
        out.Word(static_cast<WORD>(control.iconId));
    } else {
        out.Text(Widened(control.text));
    }
    out.Word(0);  // no creation data
}

// A template's frame flag and the window styles it stands for.
struct StyleOfFlag {
    unsigned flag;
    DWORD style;
};

constexpr StyleOfFlag kFrameStyles[] = {
    {kDialogVisible, WS_VISIBLE},         {kDialogSystemMenu, WS_SYSMENU},      {kDialogSizingBorder, WS_THICKFRAME},
    {kDialogMinimizeBox, WS_MINIMIZEBOX}, {kDialogMaximizeBox, WS_MAXIMIZEBOX}, {kDialogModalFrame, DS_MODALFRAME},
    {kDialogCentred, DS_CENTER},          {kDialog3dLook, DS_3DLOOK},           {kDialogAbsolute, DS_ABSALIGN},
};

constexpr StyleOfFlag kExtendedStyles[] = {
    {kDialogToolWindow, WS_EX_TOOLWINDOW | WS_EX_STATICEDGE},
    {kDialogAppWindow, WS_EX_APPWINDOW},
    {kDialogRightAligned, WS_EX_RIGHT},
};

template <std::size_t N>
DWORD StylesOf(const DialogTemplate& dialog, DWORD style, const StyleOfFlag (&table)[N])
{
    // Styles of 0x11, system menu and modal frame, add WS_SYSMENU and DS_MODALFRAME to the
    // starting style.
    for (const StyleOfFlag& entry : table)
        if (dialog.Has(entry.flag))
            style |= entry.style;
    return style;
}

}  // namespace

DWORD DialogStyle(const DialogTemplate& dialog)
{
    // DS_SETFONT and DS_FIXEDSYS together are DS_SHELLFONT.
    return StylesOf(dialog, WS_POPUP | WS_CAPTION | DS_SETFONT | DS_FIXEDSYS, kFrameStyles);
}

DWORD DialogExStyle(const DialogTemplate& dialog)
{
    return StylesOf(dialog, 0, kExtendedStyles);
}

ControlWindowClass ControlWindowClassOf(const ControlTemplate& control)
{
    DWORD style = WS_CHILD;
    if (control.IsVisible())
        style |= WS_VISIBLE;
    if (control.IsTabStop())
        style |= WS_TABSTOP;
    if ((control.styles & kStyleGroup) != 0)
        style |= WS_GROUP;
    if (control.HasBorder())
        style |= WS_BORDER;
    switch (control.kind) {
        case ControlKind::DefaultPushButton:
            return {WC_BUTTONW, style | BS_DEFPUSHBUTTON};
        case ControlKind::PushButton:
            return {WC_BUTTONW, style | BS_PUSHBUTTON};
        case ControlKind::ListView:
            return {WC_LISTVIEWW, style | LVS_REPORT | LVS_ALIGNLEFT};
        case ControlKind::StaticText:
            // A text shown as it is: an ampersand in a folder's name is no mnemonic.
            return {WC_STATICW, style | SS_LEFT | SS_NOPREFIX};
        case ControlKind::Edit:
            return {WC_EDITW, style | ES_LEFT | ES_AUTOHSCROLL};
        case ControlKind::GroupBox:
            return {WC_BUTTONW, style | BS_GROUPBOX};
        case ControlKind::Icon:
            return {WC_STATICW, style | SS_ICON};
    }
    // Reached only by a kind outside the cases above, which becomes a plain static.
    return {WC_STATICW, style};
}

DialogResource::DialogResource(const DialogTemplate& dialog)
{
    WordWriter out;
    WriteHeader(out, dialog);
    for (const ControlTemplate& control : dialog.controls) WriteControl(out, control);
    m_words = out.Dwords();
}
