#pragma once
// A dialog built from one of the program's templates: its controls, caption and size come from the template, and
// every button, shortcut and menu item reaches it as a command number through one command table.

#include <QDialog>
#include <QPointer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/DialogUnits.h"
#include "platform/MessageBox.h"
#include "res/DialogTemplate.h"

class QFont;

class TemplateDialog : public QDialog {
    Q_OBJECT
public:
    // An unknown template number gives an empty dialog.
    explicit TemplateDialog(int templateId, QWidget* parent = nullptr);

    // The dialog units of a font. The dialog font is the application's default font: the system's own dialog font
    // does not exist here, and the default font is what every other window of the program shows.
    [[nodiscard]] static DialogUnits DialogUnitsFor(const QFont& font);

    // Builds the controls and runs OnInitDialog once; showing the dialog does it too.
    void InitDialog();
    // Runs the dialog modally; returns kIdOk or kIdCancel, or whatever EndDialog was given.
    int DoModal();
    void EndDialog(int result);

    // The control with this number, or nullptr (also before the controls are built).
    [[nodiscard]] QWidget* Control(int number) const;

    // The handler of a command replaces any earlier one; commands 1 and 2 end the dialog when they have none.
    void SetCommandHandler(int command, std::function<void()> handler);
    // Runs the command's handler; a command without one (other than 1 and 2) is ignored.
    void OnCommand(int command);

    // Binds the shortcuts of an accelerator table to this window: each one sends its command.
    void InstallAccelerators(int tableId);

    // Moves data between the members and the controls: true loads the members from the controls and validates.
    bool UpdateData(bool saveAndValidate = true);

    [[nodiscard]] const DialogTemplate* dialogTemplate() const { return m_template; }

    void setVisible(bool visible) override;

public slots:
    // Escape and the close box come here and end the dialog as command 2 does.
    void reject() override;
    // Ends the modal run, then destroys the window once: its hooks and OnDestroy see the Destroy event.
    void done(int result) override;

protected:
    // A widget of the derived dialog's own for this control, or nullptr for the standard one of its kind.
    virtual QWidget* CreateCustomControl(const ControlTemplate& control);
    // Exchanges the members with the controls; returns false when a saved value is refused.
    virtual bool DoDataExchange(bool saveAndValidate);
    // Runs once the controls exist; returning true puts the focus on the first tab stop.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // Runs when the window is destroyed, after its hooks have seen that.
    virtual void OnDestroy();

    bool event(QEvent* event) override;
    // Enter with no default button shown sends command 1, as in the system's dialogs.
    void keyPressEvent(QKeyEvent* event) override;

    // Exchanges an 8-bit text with the text of the numbered control; a missing control leaves `value` alone. A text
    // left as it was shown gives back the very bytes it was shown for, even those the display had to replace.
    void ExchangeText(bool saveAndValidate, int number, std::string& value);

private:
    void BuildControls();
    QWidget* CreateStandardControl(const ControlTemplate& control);

    const DialogTemplate* m_template;
    // The built controls, in template order.
    std::vector<QPointer<QWidget>> m_controls;
    std::map<int, std::function<void()>> m_handlers;
    // What each text control was last given, and the text it showed for it.
    struct ShownText {
        QString text;
        std::string bytes;
    };
    std::map<int, ShownText> m_shownTexts;
    bool m_bInitialized = false;
    bool m_bDestroyed = false;
};
