/*
 * Holds the pieces the project dialogs are built from: layout, fixed size, captions, messages,
 * theme pictures and the look of list rows. Texts pass through ProjectText, which reads the
 * interface language at each call, so a control keeps its old text until its caption is set again.
 * A dialog's size is settled only when it is shown, after its captions have been given. A dimmed
 * row keeps a mark in its item data besides its colour, so the state can be read back.
 */
#include "projects/ProjectDialogs.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/DefaultPointerWhileShown.h"
#include "core/Global.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPalette>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tav {

// The role under which column 0 of a row keeps its dimmed mark. Other data stored on these rows
// must use a different role, or IsRowGhosted would read it.
static constexpr int GhostedRole = Qt::UserRole + 7;

void NameControls(std::initializer_list<std::pair<QObject *, const char *>> names)
{
    for (const auto &[object, name] : names)
        object->setObjectName(QString::fromLatin1(name));
}

void LayOutProjectsListDialog(QDialog &dialog, QTabWidget &tabs, QWidget &frame, QTreeWidget &list,
                              std::initializer_list<QPushButton *> left,
                              std::initializer_list<QPushButton *> right)
{
    // Neither the frame nor the dialog may have a layout yet, as Qt does not replace an existing
    // one. Adding the widgets to the layouts also makes them children of the frame or dialog.
    auto *frameLayout = new QVBoxLayout(&frame);
    frameLayout->addWidget(&list);
    // The tab starts without a caption; the caller gives it one.
    tabs.addTab(&frame, QString());
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : left)
        buttons->addWidget(button);
    // The stretch takes the spare width, pushing the left buttons and the right ones to opposite
    // edges.
    buttons->addStretch();
    for (QPushButton *button : right)
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(&tabs);
    layout->addLayout(buttons);
}

namespace {

// Fixes a dialog's size when it is shown, once its captions are in the interface language: the
// size it was given, grown to what its contents ask.
class FixedSizeOnShow final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // The cast holds because the filter is installed only on dialogs, by
            // MakeFixedProjectDialog.
            auto *dialog = static_cast<QWidget *>(watched);
            // Activating the layout recomputes it now, so that sizeHint counts the captions just
            // set.
            if (QLayout *layout = dialog->layout())
                layout->activate();
            // expandedTo takes the larger value of each dimension: a dialog given 400 x 300 whose
            // contents ask for 450 x 280 is fixed at 450 x 300. A later show can enlarge it but
            // not shrink it.
            dialog->setFixedSize(dialog->size()
                                     .expandedTo(dialog->sizeHint())
                                     .expandedTo(dialog->minimumSize()));
        }
        // False lets the event go on to the dialog, which still has to handle its own showing.
        return false;
    }
};

} // namespace

void MakeFixedProjectDialog(QDialog &dialog)
{
    // CustomizeWindowHint turns off the default title bar hints, so only the ones listed here
    // apply.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    // The dialog is the filter's parent and deletes it.
    dialog.installEventFilter(new FixedSizeOnShow(&dialog));
}

QString ProjectText(QStringView entry)
{
    return Texts().TextIn(entry, App().gLangue);
}

void NamedMessage(const QString &name, QStringView entry)
{
    Utility().ShowMessage(ApplicationTitle(), name + QStringLiteral(".\n") + ProjectText(entry),
                          vbExclamation);
}

void ShowStoreWriteFailed()
{
    Utility().ShowMessage(ApplicationTitle(), ProjectText(u"PjStoreWriteFailed"), vbExclamation);
}

QString AskText(QWidget *owner, const QString &title, const QString &prompt, const QString &answer)
{
    QInputDialog box(owner);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(answer);
    new DefaultPointerWhileShown(box);
    // An empty answer confirmed with OK looks the same to the caller as a cancelled box.
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

void SetProjectCaptions(std::initializer_list<std::pair<QWidget *, QStringView>> captions)
{
    // The type of the control decides which text is set; anything but a group box, button or label
    // gets a window title. The controls must not be null, since that last branch uses the pointer
    // untested.
    for (const auto &[control, entry] : captions) {
        const QString text = ProjectText(entry);
        if (auto *frame = qobject_cast<QGroupBox *>(control))
            frame->setTitle(text);
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setText(text);
        else if (auto *label = qobject_cast<QLabel *>(control))
            label->setText(text);
        else
            control->setWindowTitle(text);
    }
}

QIcon ThemePicture(std::initializer_list<const char *> names)
{
    // The order is the preference: for "folder-open" then "folder", a theme with only "folder"
    // gives that one. With no match the icon is empty.
    for (const char *name : names) {
        const QString themed = QString::fromLatin1(name);
        if (QIcon::hasThemeIcon(themed))
            return QIcon::fromTheme(themed);
    }
    return {};
}

QIcon ProjectTreeImage(const char *key)
{
    // The key's characters are compared, case included, so "open" would give the plain folder.
    if (qstrcmp(key, "MyComp") == 0)
        return ThemePicture({"computer", "drive-harddisk", "folder"});
    if (qstrcmp(key, "Open") == 0)
        return ThemePicture({"folder-open", "folder"});
    return ThemePicture({"folder"});
}

QIcon ProjectRowPicture()
{
    return ThemePicture({"folder-html", "folder-development", "folder"});
}

void PrepareProjectsList(QTreeWidget &list, std::initializer_list<QStringView> columns)
{
    list.setRootIsDecorated(false);
    list.setUniformRowHeights(true);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setAllColumnsShowFocus(true);
    QStringList titles;
    // The columns are text entries, not titles, and their number sets the column count.
    for (QStringView column : columns)
        titles << ProjectText(column);
    list.setColumnCount(int(titles.size()));
    list.setHeaderLabels(titles);
    list.header()->setSectionsClickable(true);
    for (int style : {lvs::OneClickActivate, lvs::TrackSelect, lvs::UnderlineHot})
        SetListViewExStyle(list, style);
}

void SetRowGhosted(QTreeWidgetItem &row, bool ghosted)
{
    row.setData(0, GhostedRole, ghosted);
    // The colours are taken from the palette at this moment; after a change of palette the row
    // keeps them until it is set again.
    const QPalette palette = QApplication::palette();
    const QBrush brush = ghosted ? palette.brush(QPalette::Disabled, QPalette::Text)
                                 : palette.brush(QPalette::Active, QPalette::Text);
    // columnCount covers only the columns the row already holds, so its texts should be filled in
    // before this call.
    for (int column = 0; column < row.columnCount(); ++column)
        row.setForeground(column, brush);
}

bool IsRowGhosted(const QTreeWidgetItem &row)
{
    // A row that was never marked has no value under the role, which reads as false.
    return row.data(0, GhostedRole).toBool();
}

} // namespace tav
