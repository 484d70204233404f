// The frames of the dialogs as the system receives them: the styles in each in-memory template's header.
#include <gtest/gtest.h>
#include <windows.h>

#include "res/DialogTemplate.h"
#include "res/Resource.h"
#include "res/win32/DialogResource.h"

namespace {

// The head of an extended template, as the system reads it.
struct ExtendedTemplateHead {
    // Order and widths must match the start of the system's extended template: 2 + 2 + 4 + 4 + 4 =
    // 16 bytes without padding. The extended style comes before the style, the reverse of a plain
    // template.
    WORD version;
    WORD signature;
    DWORD helpContext;
    DWORD exStyle;
    DWORD style;
};

struct FrameCase {
    int templateId;
    DWORD style;
    DWORD exStyle;
};

TEST(DialogResource, EachTemplateCarriesItsWholeFrame)
{
    const FrameCase cases[] = {
        {kDialogMain,
         WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX |
             DS_SETFONT | DS_FIXEDSYS,
         WS_EX_APPWINDOW},
        {kDialogAbout, WS_POPUP | WS_CAPTION | DS_CENTER | DS_SETFONT | DS_FIXEDSYS | DS_3DLOOK | DS_ABSALIGN,
         WS_EX_TOOLWINDOW | WS_EX_RIGHT | WS_EX_STATICEDGE},
        {kDialogSetPath, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS, 0},
    };
    for (const FrameCase& c : cases) {
        const DialogTemplate* dialog = FindDialogTemplate(c.templateId);
        ASSERT_NE(dialog, nullptr) << c.templateId;
        const DialogResource resource(*dialog);
        // The size is checked before the cast, so the head is not read past the end of a template
        // that is too short.
        ASSERT_GE(resource.Size(), sizeof(ExtendedTemplateHead));
        const auto* head = reinterpret_cast<const ExtendedTemplateHead*>(resource.Get());
        // This value marks the template as extended; without it the system would take the first
        // four bytes for a plain template's style.
        EXPECT_EQ(head->signature, 0xFFFF) << c.templateId;
        // Equality over the whole word makes a surplus style bit fail just as a missing one does.
        EXPECT_EQ(head->style, c.style) << c.templateId << std::hex << ": style 0x" << head->style;
        EXPECT_EQ(head->exStyle, c.exStyle) << c.templateId << std::hex << ": extended style 0x" << head->exStyle;
    }
}

}  // namespace
