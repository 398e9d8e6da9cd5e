/*
 * Sizes, captions, lays out and wires the controls of the search dialogs, so that what the user
 * ticks or types can reach the one search state, App().find. The option boxes and direction
 * buttons write that state through their toggled signals as soon as they change, while the text is
 * copied only when KeepSearchTextAndCase runs. OnSearchTextChange joins two signals of a combo box
 * into one handler, with a ListPickWatch deciding which activations count. The connections hang on
 * a context object and end with it.
 */
#include "search/SearchDialogs.h"

#include "core/AppState.h"
#include "core/Twips.h"
#include "platform/FitToContents.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace tav {

void FixSearchDialogSize(QDialog &dialog, int widthTwips, int heightTwips)
{
    // Setting window flags hides a window that is already shown, so this is work for before the
    // dialog opens.
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The layout must already hold its controls, or the hint counts nothing. expandedTo takes the
    // larger value of each side by itself: a hint of 700 x 300 and a least size of 600 x 333 give
    // 700 x 333.
    const QSize hint = dialog.layout() ? dialog.layout()->sizeHint() : dialog.sizeHint();
    dialog.setFixedSize(
        hint.expandedTo(QSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips))));
    // the twips are the least size; captions in either language and the fields' text decide the rest
    FitToContents(dialog);
}

void SetSearchCaptions(std::initializer_list<std::pair<QWidget *, QStringView>> captions)
{
    for (const auto &[control, entry] : captions) {
        const QString text = Texts().TextIn(entry, App().gLangue);
        // Check boxes, radio buttons and push buttons are all QAbstractButton. Whatever is left
        // gets a window title, which only shows on a window of its own.
        if (auto *frame = qobject_cast<QGroupBox *>(control))
            frame->setTitle(text);
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setText(text);
        else
            control->setWindowTitle(text);
    }
}

void FillFrame(QGroupBox &frame, std::initializer_list<QWidget *> controls, bool sideBySide)
{
    // Built on the frame, the layout makes every control added to it a child of the frame, which
    // then owns it. The frame must have no layout yet.
    QBoxLayout *layout =
        sideBySide ? static_cast<QBoxLayout *>(new QHBoxLayout(&frame)) : new QVBoxLayout(&frame);
    layout->setContentsMargins(6, 4, 6, 4);
    for (QWidget *control : controls)
        layout->addWidget(control);
}

namespace {

// Tells a pick in the box's list from the activation that Return or leaving the box reports:
// a pick ends with a release or Return in the list's open popup, before the box reports it.
class ListPickWatch final : public QObject
{
public:
    // A child of the box, so it lives as long as the box does. The view and line edit are looked
    // up once, here, so the box has to be editable by now.
    explicit ListPickWatch(QComboBox &combo) : QObject(&combo)
    {
        combo.view()->installEventFilter(this);
        combo.view()->viewport()->installEventFilter(this);
        if (combo.lineEdit())
            combo.lineEdit()->installEventFilter(this);
        m_edit = combo.lineEdit();
        m_view = combo.view();
    }
    // Whether the activation being reported is a pick; forgets it.
    bool TakePick() { return std::exchange(m_pick, false); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A key or a loss of focus in the edit field drops a leftover pick, so the activation that
        // follows is not taken for one.
        if (watched == m_edit) {
            if (event->type() == QEvent::KeyPress || event->type() == QEvent::FocusOut)
                m_pick = false;
            return false;
        }
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::MouseButtonPress:
            m_pick = false;
            break;
        case QEvent::MouseButtonRelease:
            // The filter sees the release before the list acts on it, so an open list is still
            // visible at this point.
            m_pick = m_view->isVisible();
            break;
        // One press can bring both events. Each sets the flag anew, so Return leaves it true and
        // Down leaves it false.
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            m_pick = m_view->isVisible() &&
                     (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select);
            break;
        }
        default:
            break;
        }
        // Every path returns false: the events are only watched and go on to the box and its list.
        return false;
    }

private:
    QObject *m_edit = nullptr;
    QWidget *m_view = nullptr;
    bool m_pick = false;
};

} // namespace

// Picking the entry that the box already shows changes no text and reaches the handler only
// through activated. Picking another can run it once for each signal, so the handler must bear
// being repeated.
void OnSearchTextChange(QComboBox &CFind, QObject &context, std::function<void()> handler)
{
    auto *watch = new ListPickWatch(CFind);
    QObject::connect(&CFind, &QComboBox::editTextChanged, &context, handler);
    // Up and Down in the closed box change its text, which the first connection sees
    QObject::connect(&CFind, &QComboBox::activated, &context, [watch, handler] {
        if (watch->TakePick())
            handler();
    });
}

void ConnectSearchBoxes(QObject &context, QCheckBox &chkCase, QCheckBox &chkWholeWord)
{
    // Connecting writes nothing. toggled comes only with a change, so until then the state keeps
    // the value it had.
    QObject::connect(&chkCase, &QCheckBox::toggled, &context,
                     [](bool checked) { App().find.gFindMatchCase = checked ? 1 : 0; });
    QObject::connect(&chkWholeWord, &QCheckBox::toggled, &context,
                     [](bool checked) { App().find.gFindWholeWord = checked ? 1 : 0; });
}

void ConnectSearchOptions(QObject &context, QCheckBox &chkCase, QCheckBox &chkWholeWord,
                          const std::array<QRadioButton *, 2> &optDirection)
{
    ConnectSearchBoxes(context, chkCase, chkWholeWord);
    for (int index = 0; index < 2; ++index)
        QObject::connect(optDirection[index], &QRadioButton::toggled, &context,
                         [index](bool checked) {
                             // Moving from button 0 to button 1 raises two signals: button 0
                             // reports false and is passed over, button 1 reports true and stores
                             // 1.
                             if (checked)
                                 App().find.gFindDirection = index;
                         });
}

void KeepSearchTextAndCase(const QComboBox &CFind, const QCheckBox &chkCase)
{
    App().find.gFindText = CFind.currentText();
    App().find.gFindMatchCase = chkCase.isChecked() ? 1 : 0;
}

} // namespace tav
