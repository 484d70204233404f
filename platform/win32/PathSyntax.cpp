#include "platform/PathSyntax.h"

const char kPathSeparator = '\\';

bool IsNameBreak(char c)
{
    return c == '\\' || c == '/' || c == ':';
}
