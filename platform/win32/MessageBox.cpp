// The message box on Windows: MessageBoxA, owned by the window it speaks for.
#include "platform/MessageBox.h"

#include <windows.h>

#include "platform/win32/MessageBoxOwner.h"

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
    const HWND owner = MessageBoxOwner::Current();
    // A box with no window to speak for still keeps the thread's windows from acting under it.
    const UINT modality = owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL;
    const UINT style = IconStyle(icon) | (buttons == MessageButtons::OkCancel ? MB_OKCANCEL : MB_OK) | modality;
    return MessageBoxA(owner, text.c_str(), kApplicationName, style) == IDCANCEL ? kIdCancel : kIdOk;
}
