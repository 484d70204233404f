#include "platform/win32/MessageBoxOwner.h"

namespace {

// The program's windows all live on its one user-interface thread.
HWND& Named()
{
    static HWND window = nullptr;
    return window;
}

}  // namespace

MessageBoxOwner::MessageBoxOwner(HWND window) : m_hFormer(Named())
{
    Named() = window;
}

MessageBoxOwner::~MessageBoxOwner()
{
    Named() = m_hFormer;
}

HWND MessageBoxOwner::Current()
{
    const HWND named = Named();
    return named != nullptr && IsWindow(named) ? named : GetActiveWindow();
}
