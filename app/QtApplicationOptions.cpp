/*
 * Supplies the table by which ParseCommandLine tells Qt's options from unknown ones and decides
 * whether a value follows.
 */
#include "app/QtApplicationOptions.h"

const std::vector<ToolkitOption>& QtApplicationOptions()
{
    using Value = ToolkitOption::Value;
    // Names carry no dash because the lookup strips one or two first. "-style=fusion" passes as
    // NextOrJoined, while "-platform=xcb" is refused, since Next takes only the following
    // argument.
    static const std::vector<ToolkitOption> options = {
        {"platform", Value::Next},
        {"platformpluginpath", Value::Next},
        {"platformtheme", Value::Next},
        {"plugin", Value::Next},
        {"qwindowgeometry", Value::Next},
        {"qwindowicon", Value::Next},
        {"qwindowtitle", Value::Next},
        {"reverse", Value::None},
        {"session", Value::Next},
        // These two only where Qt runs on X11; elsewhere Qt leaves them unread.
        {"display", Value::Next},
        {"geometry", Value::Next},
        {"style", Value::NextOrJoined},
        {"stylesheet", Value::NextOrJoined},
        {"widgetcount", Value::None},
        {"qmljsdebugger", Value::NextOrJoined},
    };
    return options;
}
