// The message box on Windows: MessageBoxA, captioned with the executable's name.
#include "platform/MessageBox.h"

#include <windows.h>

#include "platform/win32/ModuleName.h"

namespace {

UINT IconStyle(MessageIcon icon)
{
    switch (icon) {
        case MessageIcon::Error:
            return MB_ICONERROR;
        case MessageIcon::Warning:
            return MB_ICONWARNING;
        case MessageIcon::Information:
            return MB_ICONINFORMATION;
        case MessageIcon::Question:
            return MB_ICONQUESTION;
    }
    return 0;
}

}  // namespace

int AfxMessageBox(const std::string& text, MessageIcon icon, MessageButtons buttons)
{
    const UINT style = IconStyle(icon) | (buttons == MessageButtons::OkCancel ? MB_OKCANCEL : MB_OK) | MB_TASKMODAL;
    return MessageBoxA(nullptr, text.c_str(), ApplicationName().c_str(), style) == IDCANCEL ? kIdCancel : kIdOk;
}
