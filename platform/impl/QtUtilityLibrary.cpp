/*
 * Shows message boxes described by a packed style number, asks the replace question, and keeps one
 * help window for all help commands. ShowMessage splits the style into buttons, icon and default
 * button, runs the box and translates the pressed Qt button back into a vb answer. The help
 * commands go through help(), which makes the window when it is first needed.
 */
#include "platform/impl/QtUtilityLibrary.h"

#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/impl/HelpWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace tav {

QtUtilityLibrary::QtUtilityLibrary() = default;

// The help window has no parent, so it is deleted here. If it is already gone, the QPointer is
// null and the delete does nothing.
QtUtilityLibrary::~QtUtilityLibrary()
{
    delete m_help.data();
}

static QMessageBox::Icon IconOf(int style)
{
    // The mask keeps the icon bits and drops the button set and the default flags: vbYesNo +
    // vbQuestion gives the Question icon here. No icon bits, or an unlisted mix, gives no icon.
    switch (style & 0x70) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

namespace {

// A box that only its buttons answer: Escape and the frame's close button do nothing, so that a
// question whose No throws work away always takes a click on No.
class ButtonsOnlyMessageBox final : public QMessageBox
{
public:
    ButtonsOnlyMessageBox(Icon icon, const QString &title, const QString &text, bool buttonsOnly,
                          QWidget *parent)
        : QMessageBox(icon, title, text, NoButton, parent), m_buttonsOnly(buttonsOnly)
    {
        if (buttonsOnly) {
            // Qt leaves the title bar's hints to the window system unless this flag is set, so it
            // goes before the two that take the close button and the menu away.
            setWindowFlag(Qt::CustomizeWindowHint);
            setWindowFlag(Qt::WindowCloseButtonHint, false);
            setWindowFlag(Qt::WindowSystemMenuHint, false);
        }
        // the program's texts hold tags ("<TITLE>") and paths: never read them as markup
        setTextFormat(Qt::PlainText);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Accepting the key ends its handling here, so neither the base class nor a parent widget
        // acts on it.
        if (m_buttonsOnly && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override
    {
        // Covers close requests that arrive although the frame shows no close button, such as a
        // window manager's shortcut.
        if (m_buttonsOnly) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    const bool m_buttonsOnly;
};

} // namespace

int QtUtilityLibrary::ShowMessage(const QString &title, const QString &text, int style)
{
    struct Button
    {
        QMessageBox::StandardButton button;
        int answer;
    };
    // The order matters: the default index counts along this list, and its last entry is the
    // fallback answer at the end.
    QList<Button> buttons;
    switch (style & 0x0f) {
    case vbOKCancel:
        buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbAbortRetryIgnore:
        buttons = {{QMessageBox::Abort, vbAbort},
                   {QMessageBox::Retry, vbRetry},
                   {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        buttons = {
            {QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo:
        buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
        break;
    case vbRetryCancel:
        buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
        break;
    // A button set that is not listed still gets OK, so the box can be answered.
    default:
        buttons = {{QMessageBox::Ok, vbOK}};
        break;
    }
    // Yes/No and Abort/Retry/Ignore have no button that means "leave it": Escape answers only
    // the boxes that have one (Cancel, or OK alone), and the Yes/No questions whose default is
    // No, where No is the answer that changes nothing ("Do you really want to exit?")
    const int defaultIndex = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    // With vbYesNo + vbDefaultButton2 the index is 1, so No is the default, Escape means No and
    // the box may be closed. With vbYesNo alone the index is 0 and only a button answers it.
    const bool noIsDefault = (style & 0x0f) == vbYesNo && defaultIndex == 1;
    const bool buttonsOnly =
        ((style & 0x0f) == vbYesNo && !noIsDefault) || (style & 0x0f) == vbAbortRetryIgnore;
    ButtonsOnlyMessageBox box(IconOf(style), title, text, buttonsOnly,
                              QApplication::activeWindow());
    for (const Button &b : buttons)
        box.addButton(b.button);
    // A default beyond the set falls back to the first button: vbDefaultButton3 on a Yes/No box
    // gives index 2 of two buttons, hence Yes.
    box.setDefaultButton(buttons.value(defaultIndex, buttons.front()).button);
    if (noIsDefault)
        box.setEscapeButton(QMessageBox::No);
    box.exec();
    // Escape counts as a click on the escape button if the box has one. Without any click the
    // result is NoButton, which matches no entry below.
    const auto pressed = box.standardButton(box.clickedButton());
    for (const Button &b : buttons) {
        if (b.button == pressed)
            return b.answer;
    }
    // Closed from its frame: the box's escape answer.
    const bool hasCancel = std::any_of(buttons.begin(), buttons.end(),
                                       [](const Button &b) { return b.answer == vbCancel; });
    if (hasCancel)
        return vbCancel;
    // OK alone answers vbOK. Otherwise the last button answers: No for Yes/No, Ignore for
    // Abort/Retry/Ignore.
    return buttons.size() == 1 ? vbOK : buttons.back().answer;
}

int QtUtilityLibrary::ConfirmReplace(const QString &prompt, bool manyFiles, const QString &title)
{
    const TextProvider &texts = Texts();
    QMessageBox box(QMessageBox::Question,
                    title.isEmpty() ? texts.Text(u"ConfirmReplaceTitle") : title, prompt,
                    QMessageBox::NoButton, QApplication::activeWindow());
    // These buttons carry the program's own texts and have no standard code, so the answer is
    // found by comparing pointers.
    QPushButton *one = box.addButton(texts.Text(u"ConfirmReplaceOne"), QMessageBox::YesRole);
    QPushButton *all =
        manyFiles ? box.addButton(texts.Text(u"ConfirmReplaceAll"), QMessageBox::YesRole) : nullptr;
    QPushButton *skip = box.addButton(texts.Text(u"ConfirmReplaceSkip"), QMessageBox::NoRole);
    QPushButton *cancel =
        box.addButton(texts.Text(u"ConfirmReplaceCancel"), QMessageBox::RejectRole);
    box.setTextFormat(Qt::PlainText); // the prompt holds the searched text
    box.setDefaultButton(one);
    // Escape and the frame's close button now count as a click on Cancel.
    box.setEscapeButton(cancel);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    if (clicked == one)
        return ReplaceOne;
    // The null test matters: for a single file there is no such button, and a missing click would
    // otherwise equal it and replace everything.
    if (all && clicked == all)
        return ReplaceAll;
    if (clicked == skip)
        return ReplaceSkip;
    return ReplaceCancel;
}

void QtUtilityLibrary::Beep()
{
    QApplication::beep();
}

// Makes the window on first use, and again if it has been destroyed since; a window that was only
// closed is reused.
HelpWindow &QtUtilityLibrary::help()
{
    if (!m_help)
        m_help = new HelpWindow();
    return *m_help;
}

// There is one built-in help window, so the help file name is ignored here and in the other help
// calls.
void QtUtilityLibrary::HelpContents(const QString &)
{
    help().ShowContents();
}

void QtUtilityLibrary::HelpSearch(const QString &)
{
    help().ShowSearch();
}

void QtUtilityLibrary::HelpOnHelp(const QString &)
{
    help().ShowHelpOnHelp();
}

void QtUtilityLibrary::HelpTopic(const QString &, int topic)
{
    help().ShowTopic(topic);
}

void QtUtilityLibrary::CloseHelp(const QString &)
{
    // Uses the pointer directly, because help() would create a window just to close it.
    if (m_help)
        m_help->close();
}

} // namespace tav
