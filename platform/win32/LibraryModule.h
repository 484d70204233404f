#pragma once
// A library loaded at run time (LoadLibraryA), freed when it goes; a library that cannot be loaded holds nothing.

#include <windows.h>

class LibraryModule {
public:
    explicit LibraryModule(const char* name) : m_hModule(LoadLibraryA(name)) {}
    ~LibraryModule()
    {
        if (m_hModule)
            FreeLibrary(m_hModule);
    }
    LibraryModule(const LibraryModule&) = delete;
    LibraryModule& operator=(const LibraryModule&) = delete;

    // The named function, as the type it is called through; null when the library or the function is missing.
    template <class Function>
    [[nodiscard]] Function Find(const char* function) const
    {
        if (!m_hModule)
            return nullptr;
        // Through the type that matches every function, which is how a looked-up address is meant to be cast.
        using AnyFunction = void (*)();
        return reinterpret_cast<Function>(reinterpret_cast<AnyFunction>(GetProcAddress(m_hModule, function)));
    }

private:
    HMODULE m_hModule;
};
