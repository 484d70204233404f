#pragma once
// Owns one GDI object (a pen, brush, font, region or bitmap) and deletes it when it goes. Whoever selects it into a
// device context selects it out before then (SavedDc does).

#include <windows.h>

template <class Handle>
class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(Handle handle) : m_handle(handle) {}
    ~GdiObject()
    {
        if (m_handle)
            DeleteObject(m_handle);
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    // Null when there is no object.
    [[nodiscard]] Handle Get() const { return m_handle; }

private:
    Handle m_handle = nullptr;
};
