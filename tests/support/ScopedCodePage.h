#pragma once
// Sets the system's code page for one test only.

#include "platform/CodePage.h"

class ScopedCodePage {
public:
    explicit ScopedCodePage(CodePage::Kind kind) : m_codePage(kind) { CodePage::SetCurrentForTesting(&m_codePage); }
    ~ScopedCodePage() { CodePage::SetCurrentForTesting(nullptr); }
    ScopedCodePage(const ScopedCodePage&) = delete;
    ScopedCodePage& operator=(const ScopedCodePage&) = delete;

private:
    CodePage m_codePage;
};
