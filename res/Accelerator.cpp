/*
 * Serves the one accelerator table from a fixed list; each entry needs Ctrl, Delete included.
 */
#include "res/Accelerator.h"

#include "res/Resource.h"

std::vector<Accelerator> LoadAccelerators(int tableId)
{
    if (tableId != kAcceleratorsMain)
        return {};
    return {
        {'C', true, kIdCopy}, {'S', true, kIdSaveRecords},  {'A', true, kIdSelectAll},
        {'W', true, kIdQuit}, {kVkDelete, true, kIdDelete},
    };
}
