// The units of the system's texts on Windows: those of the ANSI code page.
#include "platform/TextUnits.h"

#include <windows.h>

TextUnits CurrentTextUnits()
{
    return GetACP() == CP_UTF8 ? TextUnits::Utf8Characters : TextUnits::Bytes;
}
