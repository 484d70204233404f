// The code page on Linux: the code set of the C library's character type locale.
#include "platform/CodePage.h"

#include <langinfo.h>

#include <string>

CodePage CodePage::OfSystem()
{
    // Looked up again only when the locale's code set changes, since every title parse asks.
    static std::string s_codeset;
    static CodePage s_codePage(Kind::SingleByte);
    const char* codeset = nl_langinfo(CODESET);
    if (s_codeset != codeset) {
        s_codeset = codeset;
        s_codePage = FromCodesetName(codeset);
    }
    return s_codePage;
}
