// The code page on Windows: the ANSI code page and the lead bytes the system names for it.
#include "platform/CodePage.h"

#include <windows.h>

#include <string>

CodePage CodePage::OfSystem()
{
    // The ANSI code page stays what it was at the start for the process's whole life.
    static const CodePage s_codePage = [] {
        const UINT codePage = GetACP();
        LeadBytes leadBytes;
        for (unsigned value = 0; value < leadBytes.size(); ++value)
            leadBytes[value] = IsDBCSLeadByteEx(codePage, static_cast<BYTE>(value)) != FALSE;
        return CodePage(FromCodesetName("CP" + std::to_string(codePage)).kind(), leadBytes);
    }();
    return s_codePage;
}
