// Shared main() of the Windows suites that open windows: the common controls registered as the program registers
// them, and a check that there is a display to open them on.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

namespace {

class DisplayCheck : public ::testing::Environment {
public:
    void SetUp() override
    {
        HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        if (window == nullptr)
            FAIL() << "no window can be opened: run the windowed suites through wine-gui-run, which gives each "
                      "its own display (CTest does)";
        DestroyWindow(window);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new DisplayCheck);
    return RUN_ALL_TESTS();
}
