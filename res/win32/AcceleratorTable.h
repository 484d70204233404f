#pragma once
// An accelerator table of the program as the system's own table, built from the table data: each entry a virtual key,
// with Ctrl where the data says so, that sends its command without highlighting any menu.

#include <windows.h>

class AcceleratorTable {
public:
    // The table with this resource number; it holds no handle when there is no such table or the system refuses it.
    explicit AcceleratorTable(int tableId);
    ~AcceleratorTable();
    AcceleratorTable(const AcceleratorTable&) = delete;
    AcceleratorTable& operator=(const AcceleratorTable&) = delete;

    // The table for TranslateAcceleratorA, or nullptr.
    [[nodiscard]] HACCEL Get() const { return m_hTable; }

private:
    HACCEL m_hTable = nullptr;
};
