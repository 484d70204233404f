#include "ui/qt/CPlacementKeeper.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <vector>

#include "controls/qt/QtRect.h"
#include "platform/Profile.h"

namespace {

// Neither the minimised nor the maximised position of a window is known here.
constexpr int kNoPosition = -1;

// The frame's width on each side, as last seen while the window was shown.
QMargins FrameMargins(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// Wayland leaves the position of every window to the compositor.
bool PlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// No window grows beyond the desktop; without a screen there is no room at all.
QSize DesktopSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->virtualSize() : QSize(0, 0);
}

// The screens less their panels and docks.
std::vector<Rect> WorkAreas()
{
    std::vector<Rect> rects;
    for (const QScreen* screen : QGuiApplication::screens()) rects.push_back(FromQRect(screen->availableGeometry()));
    return rects;
}

// The placement as the platform reports it: the show state, no minimised or maximised position and the normal
// frame rectangle in screen coordinates; the flags are left alone. False for a widget that is not a window.
bool GetWindowPlacement(const QWidget* window, WindowPlacement& placement)
{
    if (!window->isWindow())
        return false;
    const ShowState state = window->isMinimized()   ? ShowState::Minimised
                            : window->isMaximized() ? ShowState::Maximised
                                                    : ShowState::Normal;
    placement.showCmd = ShowCommandOf(state);
    placement.ptMinPosition = {kNoPosition, kNoPosition};
    placement.ptMaxPosition = {kNoPosition, kNoPosition};
    placement.rcNormalPosition = FromQRect(window->normalGeometry().marginsAdded(FrameMargins(window)));
    return true;
}

// Gives the window its normal frame rectangle, already limited to the desktop's size, or only its size where the
// platform places the windows, and then maximises it when the placement says so. A window closed in the meantime is
// left alone.
void SetWindowPlacement(QWidget* window, const WindowPlacement& placement, bool placesWindows)
{
    if (!window->isVisible())
        return;
    const Rect& normal = placement.rcNormalPosition;
    const QMargins frame = FrameMargins(window);
    const QSize client(normal.Width() - frame.left() - frame.right(), normal.Height() - frame.top() - frame.bottom());
    if (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        window->showNormal();
    if (placesWindows)
        window->setGeometry(QRect(QPoint(normal.left + frame.left(), normal.top + frame.top()), client));
    else
        window->resize(client);
    if (OpensMaximised(placement))
        window->showMaximized();
}

}  // namespace

void CPlacementKeeper::Create(QWidget* window, const char* entry, const char* section)
{
    if (window == nullptr)
        return;
    auto* keeper = new CPlacementKeeper(entry, section);
    keeper->HookWindow(window);
}

CPlacementKeeper::CPlacementKeeper(const char* entry, const char* section)
    : m_strEntry(entry), m_strSection(section), m_strFormat(kPlacementFormat)
{
}

bool CPlacementKeeper::HookWindow(QWidget* window)
{
    const bool hooked = CSubclassWnd::HookWindow(window);
    if (window == nullptr)
        delete this;
    return hooked;
}

bool CPlacementKeeper::LoadPlacement(WindowPlacement& placement) const
{
    return ReadWholePlacement(Profile::GetString(m_strSection.c_str(), m_strEntry.c_str()), m_strFormat, placement);
}

bool CPlacementKeeper::WindowProc(QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        const bool handled = CSubclassWnd::WindowProc(event);
        if (!m_bRestored) {
            // Set before reading, so that there is one attempt whatever its outcome.
            m_bRestored = true;
            WindowPlacement placement;
            if (LoadPlacement(placement))
                RestorePlacement(placement);
        }
        return handled;
    }
    if (event->type() == DestroyEventType())
        SavePlacement();
    return CSubclassWnd::WindowProc(event);
}

void CPlacementKeeper::RestorePlacement(const WindowPlacement& placement) const
{
    const bool placesWindows = PlacesWindows();
    const QSize desktop = DesktopSize();
    WindowPlacement applied = placement;
    applied.rcNormalPosition = LimitedRect(placement.rcNormalPosition, desktop.width(), desktop.height());
    QWidget* window = GetHookedWindow();
    if (!IsReachable(applied.rcNormalPosition, WorkAreas(), FrameMargins(window).top(), placesWindows))
        return;
    // Moving the window inside its own paint would disturb the paint under way; the window cancels the call if it
    // goes first.
    QMetaObject::invokeMethod(
        window, [window, applied, placesWindows] { SetWindowPlacement(window, applied, placesWindows); },
        Qt::QueuedConnection);
}

void CPlacementKeeper::SavePlacement() const
{
    const QWidget* window = GetHookedWindow();
    WindowPlacement placement;
    if (!GetWindowPlacement(window, placement))
        return;
    placement.flags = 0;
    if (window->isMaximized() && !window->isMinimized())
        placement.flags |= kRestoreToMaximized;
    Profile::WriteString(m_strSection.c_str(), m_strEntry.c_str(), FormatPlacement(placement, m_strFormat));
}
