/*
 * Answers one number with its text, others with nothing.
 */
#include "res/StringTable.h"

#include "res/Resource.h"

std::string LoadResourceString(int stringId)
{
    if (stringId == kStringAboutBox)
        return "&About Zentrik...";
    return {};
}
