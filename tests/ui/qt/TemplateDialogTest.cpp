/*
 * Checks that a dialog built from a resource template gets the controls, frame, tab order,
 * commands and results the template calls for. Controls exist once InitDialog has run or the
 * dialog has been shown, so lookups by number come after one of these. Tests that send keys show
 * and activate the dialog first, while those that need a result call DoModal, with a helper
 * prepared beforehand to act while that call blocks. Two small subclasses open up the inside: one
 * logs commands in place of acting on them, the other replaces a control and ties a string to a
 * label.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <vector>

#include "res/Resource.h"
#include "support/qt/ModalAnswer.h"
#include "ui/qt/TemplateDialog.h"

namespace {

// A dialog that notes every command it receives instead of acting on it.
class RecordingDialog : public TemplateDialog {
public:
    // Only the commands listed in `recorded` are logged; others keep the dialog's own handling. A
    // logged Quit or Cancel no longer ends the dialog, so a test can go on sending keys
    // afterwards.
    explicit RecordingDialog(int templateId, std::vector<int> recorded) : TemplateDialog(templateId)
    {
        for (int command : recorded) SetCommandHandler(command, [this, command] { commands.push_back(command); });
    }
    std::vector<int> commands;
};

// The keyboard focus and shortcuts need an active window, and activation may come with a delay,
// hence the wait. The function returns void because ASSERT_TRUE requires it; a failure leaves this
// function only.
void ShowActive(QWidget* dialog)
{
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
}

TEST(TemplateDialog, PlacesEachControlOfTheTemplateInDialogUnits)
{
    for (int templateId : {kDialogMain, kDialogSetPath, kDialogAbout}) {
        TemplateDialog dialog(templateId);
        dialog.InitDialog();
        const DialogTemplate* source = FindDialogTemplate(templateId);
        ASSERT_NE(source, nullptr);
        // Dialog units depend on the font, so the expected pixels are worked out from the font the
        // dialog really has and not from fixed numbers.
        const DialogUnits units = TemplateDialog::DialogUnitsFor(dialog.font());
        EXPECT_EQ(dialog.windowTitle(), QString::fromLocal8Bit(source->caption));
        EXPECT_EQ(dialog.size(), QSize(units.ToPixelsX(source->width), units.ToPixelsY(source->height)));

        // Only direct children count, since a composite widget brings children of its own. They
        // come in the order of creation, which has to be the template's order for the comparison
        // by index to hold.
        const QList<QWidget*> built = dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(built.size(), static_cast<qsizetype>(source->controls.size())) << templateId;
        for (qsizetype i = 0; i < built.size(); ++i) {
            const ControlTemplate& item = source->controls[static_cast<std::size_t>(i)];
            const QWidget* control = built[i];
            EXPECT_EQ(control->geometry(), QRect(units.ToPixelsX(item.x), units.ToPixelsY(item.y),
                                                 units.ToPixelsX(item.width), units.ToPixelsY(item.height)))
                << templateId << ": " << item.text;
            // The number is kept twice, as a property and in the object name: control 5 would be
            // called "ctl5".
            EXPECT_EQ(control->property("controlId").toInt(), item.id);
            EXPECT_EQ(control->objectName(), QStringLiteral("ctl%1").arg(item.id));
            // isHidden() tells whether the control itself was hidden. isVisible() would be false
            // for all of them here, because the dialog is not shown.
            EXPECT_EQ(control->isHidden(), !item.IsVisible()) << templateId << ": " << item.text;
            if (item.id != kIdStatic) {
                EXPECT_EQ(dialog.Control(item.id), control);
            }
        }
    }
}

TEST(TemplateDialog, MakesTheWidgetOfEachKind)
{
    TemplateDialog main(kDialogMain);
    main.InitDialog();
    // The cast gives null for a widget of another class, so the null check is also the test of the
    // widget's kind.
    auto* quit = qobject_cast<QPushButton*>(main.Control(kIdQuit));
    ASSERT_NE(quit, nullptr);
    EXPECT_TRUE(quit->isDefault());
    EXPECT_EQ(quit->text(), QStringLiteral("Quit"));
    auto* save = qobject_cast<QPushButton*>(main.Control(kIdSaveRecords));
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isDefault());
    auto* path = qobject_cast<QLabel*>(main.Control(kIdPathText));
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->text(), QStringLiteral("Path"));
    EXPECT_EQ(path->focusPolicy(), Qt::NoFocus);

    TemplateDialog setPath(kDialogSetPath);
    setPath.InitDialog();
    EXPECT_NE(qobject_cast<QLineEdit*>(setPath.Control(kIdPathEdit)), nullptr);

    TemplateDialog about(kDialogAbout);
    about.InitDialog();
    EXPECT_EQ(about.findChildren<QGroupBox*>().size(), 1);
    // The labels come in template order: first the one holding the 32 by 32 picture, then the
    // text.
    const QList<QLabel*> labels = about.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->pixmap().size(), QSize(32, 32));
    EXPECT_TRUE(labels[1]->text().startsWith(QStringLiteral("Zentrik Version 1.1\n\nZentrik for Kestro v1.9\n")));
}

TEST(TemplateDialog, FrameFollowsTheTemplate)
{
    TemplateDialog main(kDialogMain);
    // Equal minimum and maximum sizes make a window that cannot be resized; differing ones leave
    // it resizable. No control has been built at this point, so the constructor alone has to set
    // up the frame.
    EXPECT_NE(main.minimumSize(), main.maximumSize());
    EXPECT_TRUE(main.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(main.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    TemplateDialog setPath(kDialogSetPath);
    EXPECT_EQ(setPath.minimumSize(), setPath.maximumSize());
    EXPECT_FALSE(setPath.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(setPath.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    TemplateDialog about(kDialogAbout);
    EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowSystemMenuHint));
}

TEST(TemplateDialog, FocusStartsOnTheFirstTabStopAndTabFollowsTemplateOrder)
{
    TemplateDialog dialog(kDialogSetPath);
    ShowActive(&dialog);
    // The list begins and ends with the same control, so the last Tab also proves that the focus
    // wraps round.
    const int order[] = {kIdSet, kIdCancel, kIdPathEdit, kIdBrowse, kIdSet};
    EXPECT_EQ(QApplication::focusWidget(), dialog.Control(order[0]));
    for (std::size_t i = 1; i < std::size(order); ++i) {
        // The key goes to whichever widget has the focus at that moment, so one wrong step shows
        // up in the following ones too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog.Control(order[i])) << "tab " << i;
    }
}

TEST(TemplateDialog, HiddenControlsAreSkippedByTab)
{
    TemplateDialog dialog(kDialogMain);
    ShowActive(&dialog);
    // Copy, Select All and Delete are hidden in the main template and are missing from this round.
    // The first entry is where the focus starts.
    const int order[] = {kIdQuit, kIdSetPath, kIdRecordList, kIdSaveRecords, kIdQuit};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog.Control(order[i])) << "tab " << i;
    }
}

TEST(TemplateDialog, ButtonsSendTheirNumbers)
{
    RecordingDialog dialog(kDialogMain, {kIdQuit, kIdSetPath, kIdSaveRecords, kIdCopy});
    dialog.InitDialog();
    // The buttons are clicked in another order than the handlers were registered, so the log has
    // to reflect the clicks. Copy is hidden, but click() still works on it.
    for (int number : {kIdSaveRecords, kIdQuit, kIdSetPath, kIdCopy})
        qobject_cast<QPushButton*>(dialog.Control(number))->click();
    // A command without a handler is ignored and leaves no entry in the log.
    dialog.OnCommand(4242);
    EXPECT_EQ(dialog.commands, (std::vector<int>{kIdSaveRecords, kIdQuit, kIdSetPath, kIdCopy}));
}

TEST(TemplateDialog, ShortcutsOfTheAcceleratorTableSendTheirCommands)
{
    RecordingDialog dialog(kDialogMain, {kIdCopy, kIdSaveRecords, kIdSelectAll, kIdQuit, kIdDelete});
    dialog.InstallAccelerators(kAcceleratorsMain);
    ShowActive(&dialog);
    for (Qt::Key key : {Qt::Key_C, Qt::Key_S, Qt::Key_A, Qt::Key_W, Qt::Key_Delete})
        QTest::keyClick(&dialog, key, Qt::ControlModifier);
    // C without Ctrl must send nothing, so the log still holds five commands.
    QTest::keyClick(&dialog, Qt::Key_C);
    EXPECT_EQ(dialog.commands, (std::vector<int>{kIdCopy, kIdSaveRecords, kIdSelectAll, kIdQuit, kIdDelete}));
}

TEST(TemplateDialog, WaysOfEndingTheDialogGiveTheirResults)
{
    const struct {
        // `end` runs while the dialog is open and `result` is what DoModal should return. Enter
        // gives kIdOk because it presses the default button, which is Quit in this template.
        const char* way;
        std::function<void(TemplateDialog*)> end;
        int result;
    } cases[] = {
        {"Escape", [](TemplateDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }, kIdCancel},
        {"close box", [](TemplateDialog* d) { d->close(); }, kIdCancel},
        {"command 2", [](TemplateDialog* d) { d->OnCommand(kIdCancel); }, kIdCancel},
        {"Enter", [](TemplateDialog* d) { QTest::keyClick(d, Qt::Key_Return); }, kIdOk},
        {"Quit", [](TemplateDialog* d) { qobject_cast<QPushButton*>(d->Control(kIdQuit))->click(); }, kIdOk},
        {"EndDialog", [](TemplateDialog* d) { d->EndDialog(7); }, 7},
    };
    for (const auto& c : cases) {
        // Each way gets a new dialog, as a result left from the previous case could hide a
        // failure.
        TemplateDialog dialog(kDialogMain);
        const ModalAnswer::Expected<TemplateDialog> open(c.way, c.end);
        EXPECT_EQ(dialog.DoModal(), c.result) << c.way;
    }
}

TEST(TemplateDialog, HandlerOfCommandTwoDecidesWhatEscapeDoes)
{
    // Escape and the close box both arrive as command kIdCancel. The handler here just logs it, so
    // the dialog stays open after two attempts to end it.
    RecordingDialog dialog(kDialogSetPath, {kIdCancel});
    ShowActive(&dialog);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.commands, (std::vector<int>{kIdCancel, kIdCancel}));
}

class ListViewAsLabel : public TemplateDialog {
public:
    ListViewAsLabel() : TemplateDialog(kDialogMain) {}
    std::string m_strPath = "C:\\Quake3\\kestro";

protected:
    // Returning null leaves the control to the standard widget for its kind. The label is made
    // without a parent; the dialog takes it over and gives it the template's number and place.
    QWidget* CreateCustomControl(const ControlTemplate& control) override
    {
        return control.kind == ControlKind::ListView ? new QLabel(QStringLiteral("custom")) : nullptr;
    }
    // With true the text goes from the control to the member, with false from the member to the
    // control.
    bool DoDataExchange(bool saveAndValidate) override
    {
        ExchangeText(saveAndValidate, kIdPathText, m_strPath);
        return true;
    }
};

TEST(TemplateDialog, CustomControlTakesThePlaceOfTheStandardOne)
{
    ListViewAsLabel dialog;
    dialog.InitDialog();
    auto* list = qobject_cast<QLabel*>(dialog.Control(kIdRecordList));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(), QStringLiteral("custom"));
    EXPECT_EQ(list->parentWidget(), &dialog);
    EXPECT_EQ(list->property("controlId").toInt(), kIdRecordList);
    // The replacement must stand where the template puts the list: at 7, 7 with a size of 302 by
    // 163 dialog units.
    const DialogUnits units = TemplateDialog::DialogUnitsFor(dialog.font());
    EXPECT_EQ(list->geometry(),
              QRect(units.ToPixelsX(7), units.ToPixelsY(7), units.ToPixelsX(302), units.ToPixelsY(163)));
}

TEST(TemplateDialog, DataExchangeMovesTextsBothWays)
{
    ListViewAsLabel dialog;
    dialog.InitDialog();
    auto* path = qobject_cast<QLabel*>(dialog.Control(kIdPathText));
    ASSERT_NE(path, nullptr);
    // The member's first value is already in the label, so InitDialog has to run the exchange
    // towards the controls.
    EXPECT_EQ(path->text(), QStringLiteral("C:\\Quake3\\kestro"));

    // The letter outside ASCII tests the conversion: one character in the label becomes the two
    // bytes C3 B6 in the string.
    path->setText(QStringLiteral(u"/home/j\u00f6rg/kestro"));
    EXPECT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_strPath, "/home/j\xC3\xB6rg/kestro");

    dialog.m_strPath = "D:\\q3";
    EXPECT_TRUE(dialog.UpdateData(false));
    EXPECT_EQ(path->text(), QStringLiteral("D:\\q3"));
}

TEST(TemplateDialog, UnknownTemplateGivesAnEmptyDialog)
{
    // No template has this number. Building must still work and leave no controls, and the dialog
    // must still open and be cancelled.
    TemplateDialog dialog(4242);
    dialog.InitDialog();
    EXPECT_EQ(dialog.Control(kIdQuit), nullptr);
    EXPECT_EQ(dialog.dialogTemplate(), nullptr);
    // Prepared before DoModal, because nothing else would close an empty dialog.
    const auto cancel = ModalAnswer::RejectDialog<TemplateDialog>();
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
}

}  // namespace
