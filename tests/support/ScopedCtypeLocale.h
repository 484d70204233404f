#pragma once
// Sets the C library's character type locale (and so its code set) for one test only.

#include <clocale>
#include <string>

namespace testing_support {

class ScopedCtypeLocale {
public:
    explicit ScopedCtypeLocale(const char* name) : m_previous(std::setlocale(LC_CTYPE, nullptr))
    {
        m_set = std::setlocale(LC_CTYPE, name) != nullptr;
    }
    ~ScopedCtypeLocale() { std::setlocale(LC_CTYPE, m_previous.c_str()); }
    ScopedCtypeLocale(const ScopedCtypeLocale&) = delete;
    ScopedCtypeLocale& operator=(const ScopedCtypeLocale&) = delete;

    // False when the system has no such locale; the old one then stays.
    [[nodiscard]] bool isSet() const { return m_set; }

private:
    std::string m_previous;
    bool m_set = false;
};

}  // namespace testing_support
