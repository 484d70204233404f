#pragma once
// Saves a device context's state (selected objects, colours, modes, clipping) and restores it when it goes, so a
// drawing leaves the context as it found it, whatever it selected or set.

#include <windows.h>

class SavedDc {
public:
    explicit SavedDc(HDC dc) : m_dc(dc), m_nSaved(SaveDC(dc)) {}
    ~SavedDc()
    {
        if (m_nSaved != 0)
            RestoreDC(m_dc, m_nSaved);
    }
    SavedDc(const SavedDc&) = delete;
    SavedDc& operator=(const SavedDc&) = delete;

private:
    HDC m_dc;
    int m_nSaved;
};
