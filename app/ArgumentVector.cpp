/*
 * Turns owned strings into a null-terminated pointer array over their own buffers.
 */
#include "app/ArgumentVector.h"

ArgumentVector::ArgumentVector(std::vector<std::string> arguments)
    : m_arguments(std::move(arguments)), m_argc(static_cast<int>(m_arguments.size()))
{
    m_pointers.reserve(m_arguments.size() + 1);
    for (std::string& argument : m_arguments) m_pointers.push_back(argument.data());
    // The closing null is not counted in m_argc.
    m_pointers.push_back(nullptr);
}
