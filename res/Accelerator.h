#pragma once
// Keyboard shortcuts as the resource keeps them: a virtual-key code, the Ctrl modifier and the command it sends.

#include <vector>

// Virtual-key codes: letters and digits are their upper-case character codes.
inline constexpr int kVkDelete = 0x2E;

struct Accelerator {
    int virtualKey;
    bool control;
    int command;

    friend bool operator==(const Accelerator& a, const Accelerator& b)
    {
        return a.virtualKey == b.virtualKey && a.control == b.control && a.command == b.command;
    }
};

// The entries of the accelerator table with this resource number; empty when there is no such table.
[[nodiscard]] std::vector<Accelerator> LoadAccelerators(int tableId);
