/*
 * Builds the texts shown when the settings file cannot be read or written. The path goes in double
 * quotes and the reason comes after it. Three of the four texts share one helper for their "Error
 * : ... -> ..." shape, while the command line's text joins the reason with a colon instead.
 */
#include "ui/ProfileMessages.h"

namespace {

// A quote inside the path is not escaped.
std::string Quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

// "Error : <what happened> -> <reason>", as the file errors of the records commands read.
std::string ErrorText(const std::string& what, const std::string& reason)
{
    return "Error : " + what + " -> " + reason;
}

}  // namespace

std::string ProfileReadErrorText(const std::string& path, const std::string& reason)
{
    return ErrorText("the settings in " + Quoted(path) + " could not be read", reason) +
           "\nZentrik starts without them and leaves that file as it is.";
}

std::string ProfileReadErrorLine(const std::string& path, const std::string& reason)
{
    return "the settings in " + Quoted(path) + " could not be read: " + reason;
}

std::string ModFolderNotStoredText(const std::string& path, const std::string& reason)
{
    return ErrorText("the mod folder could not be stored in " + Quoted(path), reason);
}

std::string WindowSettingsNotStoredText(const std::string& path, const std::string& reason)
{
    return ErrorText("the window's placement and column widths could not be stored in " + Quoted(path), reason);
}
