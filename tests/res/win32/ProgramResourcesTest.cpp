// What zentrik.exe carries for Windows and Explorer: icon 131 with the grid's pixels, the version resource and the
// manifest; and the manifest taking effect in a program that links it.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <array>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "res/IconImage.h"
#include "res/Resource.h"
#include "support/win32/IconPixels.h"

namespace {

struct ModuleFree {
    // HMODULE is a pointer type, so a unique_ptr can own it; the deleter is not called for a null
    // handle, as after a failed load.
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using ModuleHolder = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleFree>;

struct IconDestroy {
    // An icon loaded without LR_SHARED belongs to the caller and has to be destroyed; the test's
    // LoadImageA call passes no such flag.
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using IconHolder = std::unique_ptr<std::remove_pointer_t<HICON>, IconDestroy>;

// The program's resources, read as Explorer reads them: the file mapped as data, not run.
class ProgramResources : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Mapped as data, the program runs no code and the handle serves for reading resources. A
        // failure here keeps the test's body from running, so the tests can rely on the handle.
        m_program.reset(LoadLibraryExA(ZENTRIK_PROGRAM, nullptr, LOAD_LIBRARY_AS_DATAFILE));
        ASSERT_NE(m_program, nullptr) << ZENTRIK_PROGRAM << ": error " << GetLastError();
    }

    // The bytes of a resource, or nothing when the program has none of that name and type.
    [[nodiscard]] std::string Resource(LPCSTR name, LPCSTR type) const
    {
        // The resource's memory belongs to the mapped module and needs no release of its own. The
        // bytes are copied with their exact size, so the string stays valid after the module is
        // freed and may contain zeros.
        HRSRC found = FindResourceA(m_program.get(), name, type);
        if (found == nullptr)
            return {};
        HGLOBAL loaded = LoadResource(m_program.get(), found);
        const auto* bytes = static_cast<const char*>(LockResource(loaded));
        return bytes == nullptr ? std::string() : std::string(bytes, SizeofResource(m_program.get(), found));
    }

    // Held for the length of one test; each test maps the program anew.
    ModuleHolder m_program;
};

TEST_F(ProgramResources, Icon131IsTheGridWithItsTransparency)
{
    // Type 14 is the icon group, the directory that lists an icon's sizes; the images themselves
    // are separate resources.
    EXPECT_NE(FindResourceA(m_program.get(), MAKEINTRESOURCEA(kIconApp), MAKEINTRESOURCEA(14)), nullptr)
        << "icon group 131, which Explorer shows";
    const IconHolder icon(static_cast<HICON>(LoadImageA(m_program.get(), MAKEINTRESOURCEA(kIconApp), IMAGE_ICON,
                                                        IconImage::kSize, IconImage::kSize, 0)));
    ASSERT_NE(icon, nullptr);
    const std::vector<std::uint32_t> pixels = testing_support::DrawnIconPixels(icon.get(), IconImage::kSize);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(IconImage::kSize * IconImage::kSize));
    const IconImage& grid = *FindIcon(kIconApp);
    constexpr std::uint32_t ground = testing_support::kIconGround;
    for (int y = 0; y < IconImage::kSize; ++y) {
        for (int x = 0; x < IconImage::kSize; ++x) {
            const int index = grid.PixelAt(x, y);
            // The icon is drawn over a known ground colour, so a transparent pixel must show that
            // colour and any other its palette entry.
            const std::uint32_t expected =
                index == IconImage::kTransparent ? ground : grid.palette[static_cast<std::size_t>(index)];
            // The pixels run row by row from the top: x = 3, y = 2 is at 2 * 32 + 3 = 67.
            EXPECT_EQ(pixels[static_cast<std::size_t>(y * IconImage::kSize + x)], expected) << x << ", " << y;
        }
    }
}

TEST_F(ProgramResources, VersionResourceNamesTheProgramAndItsVersion)
{
    const std::string block = Resource(MAKEINTRESOURCEA(VS_VERSION_INFO), MAKEINTRESOURCEA(16));
    ASSERT_FALSE(block.empty());
    // VerQueryValueA takes a pointer to writable memory, hence the copy. It returns pointers into
    // that block, so the copy has to outlive every use of fixed and value.
    std::vector<char> copy(block.begin(), block.end());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    ASSERT_TRUE(VerQueryValueA(copy.data(), "\\", reinterpret_cast<void**>(&fixed), &size));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // The major number is in the high word and the minor in the low one: 2.5 would be 0x00020005.
    EXPECT_EQ(fixed->dwFileVersionMS, (ZENTRIK_VERSION_MAJOR << 16) | ZENTRIK_VERSION_MINOR);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    const std::pair<const char*, std::string> texts[] = {
        {"ProductName", "Zentrik"},
        {"OriginalFilename", "zentrik.exe"},
        {"CompanyName", "Tor`Vel"},
        {"ProductVersion", ZENTRIK_VERSION},
        {"FileVersion", ZENTRIK_VERSION},
    };
    for (const auto& [name, expected] : texts) {
        char* value = nullptr;
        // The block's name joins language 0409, US English, and code page 04E4, which is 1252. It
        // must match the resource exactly, or every query for a text fails.
        const std::string path = std::string("\\StringFileInfo\\040904E4\\") + name;
        ASSERT_TRUE(VerQueryValueA(copy.data(), path.c_str(), reinterpret_cast<void**>(&value), &size)) << name;
        EXPECT_EQ(std::string(value), expected) << name;
    }
}

TEST_F(ProgramResources, ManifestAsksForCommonControls6DpiAwarenessAndTheCurrentSystems)
{
    // Type 24 is a manifest, and number 1 is the one Windows applies when it starts an executable.
    const std::string manifest = Resource(MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    ASSERT_FALSE(manifest.empty());
    // These are searched for as exact text, so a change of spacing, quotes or attribute order in
    // the manifest fails the test even where its meaning stays the same.
    const char* expected[] = {
        "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
        "processorArchitecture=\"" ZENTRIK_MANIFEST_ARCHITECTURE "\" publicKeyToken=\"6595b64144ccf1df\"",
        "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true</dpiAware>",
        "<requestedExecutionLevel level=\"asInvoker\"",
        "<supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>",  // 7
        "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",  // 10 and 11
    };
    for (const char* text : expected) EXPECT_NE(manifest.find(text), std::string::npos) << text;
}

// This test program links the same icon and manifest resources: the system loads version 6 of the controls from its
// side-by-side store. (Wine's copy there tells version 5 when asked, so the test asks where it came from.)
TEST(ProgramManifest, TakesEffectInAProgramThatLinksIt)
{
    // The structure has to carry its own size, by which the library recognises its layout.
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&classes));
    // GetModuleHandleA finds only libraries already loaded. The call to InitCommonControlsEx above
    // makes the program import this one, so it is in memory by now.
    HMODULE controls = GetModuleHandleA("comctl32.dll");
    ASSERT_NE(controls, nullptr);
    std::array<char, MAX_PATH> path{};
    ASSERT_GT(GetModuleFileNameA(controls, path.data(), MAX_PATH), 0u);
    std::string loaded = path.data();
    // The path's case can vary, so it is lowered before the search. tolower needs a non-negative
    // value, hence the cast through unsigned char.
    for (char& c : loaded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(loaded.find("\\winsxs\\"), std::string::npos) << loaded;
    // The folder's name joins the assembly's name, its key token and its version; stopping after
    // "6.0." accepts any build of version 6.0.
    EXPECT_NE(loaded.find("microsoft.windows.common-controls_6595b64144ccf1df_6.0."), std::string::npos) << loaded;
    // A null name means the running executable, so this looks for the icon in the test program
    // itself. LoadIconA returns a shared icon, which must not be destroyed.
    EXPECT_NE(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kIconApp)), nullptr);
}

}  // namespace
