#pragma once
// Arguments as a C program gets them (a count, then that many texts and a null), kept alive for an application
// object that holds on to them and may reorder them.

#include <string>
#include <vector>

class ArgumentVector {
public:
    explicit ArgumentVector(std::vector<std::string> arguments);
    ArgumentVector(const ArgumentVector&) = delete;
    ArgumentVector& operator=(const ArgumentVector&) = delete;

    [[nodiscard]] int& argc() { return m_argc; }
    [[nodiscard]] char** argv() { return m_pointers.data(); }

private:
    std::vector<std::string> m_arguments;
    std::vector<char*> m_pointers;
    int m_argc;
};
