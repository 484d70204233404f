/*
 * Composes the one-line texts shown to the user by plain concatenation; paths and names go between
 * the double quotes unescaped, whatever they hold.
 */
#include "outputs/OutputMessages.h"

std::string SavedRecordsText(int count, const std::string& path)
{
    return std::to_string(count) + " records were saved into \"" + path + "\"";
}

std::string FileErrorText(const std::string& path, const std::error_code& error)
{
    return "Error : \"" + path + "\" -> " + error.message();
}

std::string NoRecordFileText(const std::string& mapName)
{
    return "Error : the row of \"" + mapName + "\" has no record file name";
}
