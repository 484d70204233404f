/*
 * Holds the program's dialog layouts as constant tables and finds them by number.
 * FindDialogTemplate picks a dialog and its FindControl then picks a control, both by a linear
 * search that gives the first match or null. The tables are built once, at first use, and last
 * until the program ends, so the pointers handed out for them stay valid and callers free nothing.
 */
#include "res/DialogTemplate.h"

#include "res/Resource.h"

namespace {

constexpr unsigned kButton = kStyleVisible | kStyleTabStop;
// Without kStyleVisible, IsVisible is false while IsTabStop stays true. The copy, select and
// delete buttons use this, and their commands can also come from the accelerator table.
constexpr unsigned kHidden = kStyleTabStop;

// The first line names the project's version, as --version and the version resource do.
const char kAboutText[] = "Zentrik Version " ZENTRIK_VERSION
                          "\n\n"
                          "Zentrik for Kestro v1.9\n"
                          "\n"
                          "Shortcuts :\n"
                          "\tCtrl+A -> Select All\n"
                          "\tCtrl+C -> Copy To Clipboard\n"
                          "\tCtrl+Del -> Delete\n"
                          "\tCtrl+S -> Save Records\n"
                          "\tCtrl+W -> Quit";

// Returned by reference because the finders give out addresses inside this list; a copy would
// leave them dangling.
const std::vector<DialogTemplate>& Templates()
{
    // Controls are placed in dialog units and should stay inside their dialog: in the main one,
    // Quit ends at 318 + 51 = 369, 7 units short of 376.
    static const std::vector<DialogTemplate> templates = {
        {kDialogMain,
         376,
         185,
         "Zentrik",
         kDialogSystemMenu | kDialogSizingBorder | kDialogMinimizeBox | kDialogMaximizeBox | kDialogAppWindow,
         {
             {kIdQuit, ControlKind::DefaultPushButton, "Quit", 318, 7, 51, 16, kButton},
             {kIdSetPath, ControlKind::PushButton, "Set Path", 318, 159, 51, 11, kButton},
             {kIdRecordList, ControlKind::ListView, "", 7, 7, 302, 163, kStyleVisible | kStyleTabStop | kStyleBorder},
             {kIdSaveRecords, ControlKind::PushButton, "Save Records", 318, 143, 51, 12, kButton},
             {kIdCopy, ControlKind::PushButton, "COPY", 318, 29, 51, 19, kHidden},
             {kIdSelectAll, ControlKind::PushButton, "SELECT", 318, 57, 51, 19, kHidden},
             {kIdPathText, ControlKind::StaticText, "Path", 7, 174, 311, 8, kStyleVisible | kStyleGroup},
             {kIdDelete, ControlKind::PushButton, "DELETE", 318, 87, 51, 19, kHidden},
         }},
        {kDialogAbout,
         177,
         138,
         "About Zentrik",
         kDialogCentred | kDialogToolWindow,
         {
             {kIdStatic, ControlKind::GroupBox, "About ...", 7, 7, 163, 124, kStyleVisible},
             {kIdStatic, ControlKind::Icon, "", 17, 23, 20, 20, kStyleVisible, kIconApp},
             {kIdStatic, ControlKind::StaticText, kAboutText, 42, 23, 123, 105, kStyleVisible | kStyleGroup},
         }},
        {kDialogSetPath,
         317,
         47,
         "Set Kestro Path :",
         kDialogSystemMenu | kDialogModalFrame,
         {
             {kIdSet, ControlKind::DefaultPushButton, "Set", 260, 7, 50, 14, kButton},
             {kIdCancelButton, ControlKind::PushButton, "Cancel", 260, 25, 50, 15, kButton},
             {kIdPathEdit, ControlKind::Edit, "", 7, 7, 246, 12, kStyleVisible | kStyleTabStop | kStyleBorder},
             {kIdBrowse, ControlKind::PushButton, "Browse", 7, 25, 246, 15, kButton},
         }},
    };
    return templates;
}

}  // namespace

const ControlTemplate* DialogTemplate::FindControl(int controlId) const
{
    // Numbers may repeat within a dialog. The about dialog's three controls share kIdStatic, so a
    // search for it gives the first, the group box.
    for (const ControlTemplate& control : controls) {
        if (control.id == controlId)
            return &control;
    }
    return nullptr;
}

const DialogTemplate* FindDialogTemplate(int templateId)
{
    // The loop variable must be a reference, so that the address returned is the stored
    // template's.
    for (const DialogTemplate& dialog : Templates()) {
        if (dialog.id == templateId)
            return &dialog;
    }
    return nullptr;
}
