/*
 * Sets the path punctuation for Windows, where slash and drive colon count as breaks too.
 */
#include "platform/PathSyntax.h"

const char kPathSeparator = '\\';

const std::string_view kNameBreaks = "\\/:";
