/*
 * Builds a dialog from a template: caption, size and window flags in the constructor, controls
 * later, on the first DoModal or show. m_controls runs parallel to the template's control list,
 * and numbers link the parts: a control's id finds its widget, and a button's id is the command it
 * sends. Clicks, shortcuts and reject pass through OnCommand, where registered handlers come
 * before the built-in OK and Cancel. Data moves between controls and members through UpdateData
 * and DoDataExchange, and done ends the dialog and triggers OnDestroy once.
 */
#include "ui/qt/TemplateDialog.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTreeView>
#include <algorithm>

#include "platform/qt/CResizeCtrl.h"
#include "platform/qt/CSubclassWnd.h"
#include "res/Accelerator.h"
#include "res/Resource.h"
#include "ui/qt/AppIcon.h"
#include "ui/qt/StaticTextLabel.h"

namespace {

// CustomizeWindowHint switches off Qt's default title-bar buttons, so the window gets just those
// the template's styles ask for.
Qt::WindowFlags FlagsFor(const DialogTemplate* dialog)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (dialog == nullptr)
        return flags;
    if (dialog->Has(kDialogSystemMenu))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (dialog->Has(kDialogMinimizeBox))
        flags |= Qt::WindowMinimizeButtonHint;
    if (dialog->Has(kDialogMaximizeBox))
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// The Qt key of a virtual-key code, or 0 for a key we have no use for.
int QtKeyFor(int virtualKey)
{
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return virtualKey;  // Qt's letter and digit keys carry the same codes
    if (virtualKey == kVkDelete)
        return Qt::Key_Delete;
    return 0;
}

// Whether Enter goes to a button, as QDialog sends it.
bool HasShownDefaultButton(const QWidget* dialog)
{
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    return std::any_of(buttons.begin(), buttons.end(),
                       [](const QPushButton* button) { return button->isDefault() && button->isVisible(); });
}

}  // namespace

// The base is built before m_template, so the template is looked up a second time for the flags.
// An unknown id leaves a dialog with no caption, size or controls of its own.
TemplateDialog::TemplateDialog(int templateId, QWidget* parent)
    : QDialog(parent, FlagsFor(FindDialogTemplate(templateId))), m_template(FindDialogTemplate(templateId))
{
    if (m_template == nullptr)
        return;
    setWindowTitle(QString::fromLocal8Bit(m_template->caption));
    const DialogUnits units = DialogUnitsFor(font());
    const QSize size(units.ToPixelsX(m_template->width), units.ToPixelsY(m_template->height));
    if (m_template->Has(kDialogSizingBorder))
        resize(size);
    else
        setFixedSize(size);
}

DialogUnits TemplateDialog::DialogUnitsFor(const QFont& font)
{
    const QFontMetrics metrics(font);
    return DialogUnits::FromFont(metrics.horizontalAdvance(QLatin1String(DialogUnits::kAlphabet)), metrics.height());
}

// Not done in the constructor, because CreateCustomControl and OnInitDialog are virtual and a
// subclass's overrides are not reached while its base is being built. The flag is set first, so
// the show inside DoModal's exec, or one made during set-up, does not build the controls again.
void TemplateDialog::InitDialog()
{
    if (m_bInitialized)
        return;
    m_bInitialized = true;
    BuildControls();
    // True from OnInitDialog asks for the focus to go to the first usable tab stop; false leaves
    // it alone. isHidden is tested rather than isVisible, since no child counts as visible before
    // the dialog is shown.
    if (OnInitDialog()) {
        for (QWidget* control : std::as_const(m_controls)) {
            if (control && !control->isHidden() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)) {
                control->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
}

int TemplateDialog::DoModal()
{
    InitDialog();
    return exec();
}

void TemplateDialog::EndDialog(int result)
{
    done(result);
}

QWidget* TemplateDialog::Control(int number) const
{
    if (m_template == nullptr)
        return nullptr;
    // Both lists share one index, as BuildControls adds one widget per template entry. With a
    // repeated id the first control is found, and before InitDialog there is none.
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (m_template->controls[i].id == number)
            return m_controls[i];
    }
    return nullptr;
}

void TemplateDialog::SetCommandHandler(int command, std::function<void()> handler)
{
    m_handlers[command] = std::move(handler);
}

void TemplateDialog::OnCommand(int command)
{
    // A registered handler replaces the built-in OK or Cancel, so closing the dialog is then its
    // own job. A command with neither is ignored.
    const auto handler = m_handlers.find(command);
    if (handler != m_handlers.end() && handler->second)
        handler->second();
    else if (command == kIdOk)
        OnOK();
    else if (command == kIdCancel)
        OnCancel();
}

void TemplateDialog::InstallAccelerators(int tableId)
{
    for (const Accelerator& accelerator : LoadAccelerators(tableId)) {
        const int key = QtKeyFor(accelerator.virtualKey);
        if (key == 0)
            continue;
        const QKeySequence sequence(accelerator.control ? QKeyCombination(Qt::ControlModifier, Qt::Key(key))
                                                        : QKeyCombination(Qt::Key(key)));
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        const int command = accelerator.command;
        connect(shortcut, &QShortcut::activated, this, [this, command] { OnCommand(command); });
    }
}

bool TemplateDialog::UpdateData(bool saveAndValidate)
{
    return DoDataExchange(saveAndValidate);
}

void TemplateDialog::setVisible(bool visible)
{
    if (visible)
        InitDialog();
    QDialog::setVisible(visible);
}

void TemplateDialog::reject()
{
    // Escape and the close box arrive here from QDialog, and sending them on as a command lets a
    // subclass's handler or OnCancel decide.
    OnCommand(kIdCancel);
}

void TemplateDialog::done(int result)
{
    QDialog::done(result);
    if (m_bInitialized && !m_bDestroyed) {
        // Set before DestroyWindow runs, so a nested or later call to done cannot run the
        // destruction twice.
        m_bDestroyed = true;
        CSubclassWnd::DestroyWindow(this);
    }
}

bool TemplateDialog::event(QEvent* event)
{
    if (event->type() == CSubclassWnd::DestroyEventType()) {
        OnDestroy();
        return true;
    }
    return QDialog::event(event);
}

void TemplateDialog::keyPressEvent(QKeyEvent* event)
{
    // The keypad's Enter carries KeypadModifier by itself, so that flag is ignored. With a shown
    // default button QDialog clicks it; otherwise kIdOk is sent.
    const bool enter = (event->key() == Qt::Key_Return && event->modifiers() == Qt::NoModifier) ||
                       (event->key() == Qt::Key_Enter && (event->modifiers() & ~Qt::KeypadModifier) == 0);
    if (enter && !HasShownDefaultButton(this)) {
        OnCommand(kIdOk);
        return;
    }
    QDialog::keyPressEvent(event);
}

QWidget* TemplateDialog::CreateCustomControl(const ControlTemplate& /*control*/)
{
    return nullptr;
}

bool TemplateDialog::DoDataExchange(bool /*saveAndValidate*/)
{
    return true;
}

bool TemplateDialog::OnInitDialog()
{
    return UpdateData(false);
}

void TemplateDialog::OnOK()
{
    if (UpdateData(true))
        done(kIdOk);
}

void TemplateDialog::OnCancel()
{
    done(kIdCancel);
}

void TemplateDialog::OnDestroy() {}

void TemplateDialog::ExchangeText(bool saveAndValidate, int number, std::string& value)
{
    QWidget* control = Control(number);
    auto* edit = qobject_cast<QLineEdit*>(control);
    auto* label = qobject_cast<QLabel*>(control);
    if (edit == nullptr && label == nullptr)
        return;
    if (saveAndValidate) {
        const QString text = edit != nullptr ? edit->text() : label->text();
        // Decoding local 8-bit text can lose bytes, so while the control still shows what was
        // loaded, the original bytes are returned. In a UTF-8 locale a stray E9 is shown as U+FFFD
        // and would otherwise come back as EF BF BD.
        const auto shown = m_shownTexts.find(number);
        value = shown != m_shownTexts.end() && shown->second.text == text ? shown->second.bytes
                                                                          : text.toLocal8Bit().toStdString();
        return;
    }
    const QString text = QString::fromLocal8Bit(value);
    if (edit != nullptr)
        edit->setText(text);
    else
        label->setText(text);
    // The text is read back from the control, as a line edit may shorten what it is given and the
    // later comparison is with the control's own text.
    m_shownTexts[number] = ShownText{edit != nullptr ? edit->text() : label->text(), value};
}

void TemplateDialog::BuildControls()
{
    if (m_template == nullptr)
        return;
    const DialogUnits units = DialogUnitsFor(font());
    QWidget* previousTabStop = nullptr;
    for (const ControlTemplate& item : m_template->controls) {
        QWidget* control = CreateCustomControl(item);
        if (control == nullptr)
            control = CreateStandardControl(item);
        // setParent hides a widget, so visibility is set after it.
        if (control->parentWidget() != this)
            control->setParent(this);
        control->setGeometry(units.ToPixelsX(item.x), units.ToPixelsY(item.y), units.ToPixelsX(item.width),
                             units.ToPixelsY(item.height));
        control->setProperty(CResizeCtrl::kControlIdProperty, item.id);
        control->setObjectName(QStringLiteral("ctl%1").arg(item.id));
        control->setVisible(item.IsVisible());
        // Tab stops are chained in template order: with stops A and C around a plain B, the pair
        // set is A, C. If Qt would let Tab reach B, it keeps click focus alone.
        if (item.IsTabStop()) {
            if (previousTabStop != nullptr)
                setTabOrder(previousTabStop, control);
            previousTabStop = control;
        } else if (control->focusPolicy() & Qt::TabFocus) {
            control->setFocusPolicy(Qt::ClickFocus);
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            const int command = item.id;
            connect(button, &QPushButton::clicked, this, [this, command] { OnCommand(command); });
        }
        m_controls.push_back(control);
    }
}

QWidget* TemplateDialog::CreateStandardControl(const ControlTemplate& item)
{
    const QString text = QString::fromLocal8Bit(item.text);
    switch (item.kind) {
        case ControlKind::DefaultPushButton: {
            auto* button = new QPushButton(text, this);
            button->setDefault(true);
            return button;
        }
        case ControlKind::PushButton:
            return new QPushButton(text, this);
        case ControlKind::ListView: {
            auto* view = new QTreeView(this);
            view->setRootIsDecorated(false);
            view->setFrameShape(item.HasBorder() ? QFrame::StyledPanel : QFrame::NoFrame);
            return view;
        }
        case ControlKind::StaticText:
            return new StaticTextLabel(text, this);
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(text, this);
            edit->setFrame(item.HasBorder());
            return edit;
        }
        case ControlKind::GroupBox:
            return new QGroupBox(text, this);
        case ControlKind::Icon: {
            auto* label = new QLabel(this);
            label->setPixmap(QPixmap::fromImage(RenderIcon(item.iconId)));
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
    }
    // A kind outside the switch gets an empty widget, so BuildControls has a control to place and
    // the two lists stay in step.
    return new QWidget(this);
}
