/*
 * Copies the program's accelerator entries into the system's ACCEL form and owns the handle made
 * from them, freed with the object.
 */
#include "res/win32/AcceleratorTable.h"

#include <vector>

// windows.h's macro of that name would turn the shared function into the system's LoadAcceleratorsA.
#ifdef LoadAccelerators
#undef LoadAccelerators
#endif
#include "res/Accelerator.h"

AcceleratorTable::AcceleratorTable(int tableId)
{
    std::vector<ACCEL> entries;
    for (const Accelerator& accelerator : LoadAccelerators(tableId)) {
        const BYTE modifiers = accelerator.control ? BYTE{FCONTROL} : BYTE{0};
        entries.push_back(ACCEL{static_cast<BYTE>(FVIRTKEY | FNOINVERT | modifiers),
                                static_cast<WORD>(accelerator.virtualKey), static_cast<WORD>(accelerator.command)});
    }
    // The system's call needs at least one entry, so an empty list keeps the member's initial null
    // handle.
    if (!entries.empty())
        m_hTable = CreateAcceleratorTableA(entries.data(), static_cast<int>(entries.size()));
}

AcceleratorTable::~AcceleratorTable()
{
    if (m_hTable != nullptr)
        DestroyAcceleratorTable(m_hTable);
}
