// The menu bar and the pop-up menus, built from the rows of the command table: one row per
// item with its index, design caption, shortcut and design state. An item that opens a submenu
// names the array of that submenu.

#include "mainwindow/frmTavEditor.h"

#include "core/MenuCaptions.h"
#include "documents/CommandStates.h"
#include "mainwindow/CommandTable.h"

#include <QAction>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace tav {

namespace {

// Each control array of the menus and the window's member that holds it.
struct ArrayMember
{
    // Compared exactly, case included, with the array names of the command table, and used again
    // as the key in IndexControlArrays.
    const char *name;
    ControlArray frmTavEditor::*array;
};

using E = frmTavEditor;
// An array named in the command table needs its entry here too: without one MemberArray finds
// nothing and FillArray adds none of its rows, so the submenu stays empty.
const ArrayMember kArrays[] = {
    {"mnuFichierItem", &E::mnuFichierItem},
    {"mnuOpen", &E::mnuOpen},
    {"mnuSaveAs", &E::mnuSaveAs},
    {"mnuFichiersRecents", &E::mnuFichiersRecents},
    {"mnuQuitter", &E::mnuQuitter},
    {"mnuEditionItem", &E::mnuEditionItem},
    {"mnuViewItem", &E::mnuViewItem},
    {"mnuSwitch", &E::mnuSwitch},
    {"mnuFormatsItem", &E::mnuFormatsItem},
    {"mnuDocuments", &E::mnuDocuments},
    {"mnuMeta", &E::mnuMeta},
    {"mnuFrames", &E::mnuFrames},
    {"mnuParagraphes", &E::mnuParagraphes},
    {"mnuHeaders", &E::mnuHeaders},
    {"mnuStylesItem", &E::mnuStylesItem},
    {"mnuAutres", &E::mnuAutres},
    {"mnuFormulaires", &E::mnuFormulaires},
    {"mnuFormInput", &E::mnuFormInput},
    {"mnuListes", &E::mnuListes},
    {"mnuTableaux", &E::mnuTableaux},
    {"mnuInsertionItem", &E::mnuInsertionItem},
    {"mnuClientSideItem", &E::mnuClientSideItem},
    {"mnuFigure", &E::mnuFigure},
    {"mnuObjetOLE", &E::mnuObjetOLE},
    {"mnuHotJava", &E::mnuHotJava},
    {"mnuActiveX", &E::mnuActiveX},
    {"mnuDateTime", &E::mnuDateTime},
    {"mnuMath", &E::mnuMath},
    {"mnuArray", &E::mnuArray},
    {"mnuBox", &E::mnuBox},
    {"mnuRoot", &E::mnuRoot},
    {"mnuSymbols", &E::mnuSymbols},
    {"mnuMathFont", &E::mnuMathFont},
    {"mnuWizards", &E::mnuWizards},
    {"mnuDataForm", &E::mnuDataForm},
    {"mnuDatabase", &E::mnuDatabase},
    {"mnuDatabaseIIS", &E::mnuDatabaseIIS},
    {"mnudBASEForm", &E::mnudBASEForm},
    {"mnuExcelForm", &E::mnuExcelForm},
    {"mnuFoxProForm", &E::mnuFoxProForm},
    {"mnuLotusForm", &E::mnuLotusForm},
    {"mnuParadoxForm", &E::mnuParadoxForm},
    {"mnudBASE", &E::mnudBASE},
    {"mnuExcel", &E::mnuExcel},
    {"mnuFoxPro", &E::mnuFoxPro},
    {"mnuLotus", &E::mnuLotus},
    {"mnuParadox", &E::mnuParadox},
    {"mnudBASEIIS", &E::mnudBASEIIS},
    {"mnuExcelIIS", &E::mnuExcelIIS},
    {"mnuFoxProIIS", &E::mnuFoxProIIS},
    {"mnuLotusIIS", &E::mnuLotusIIS},
    {"mnuParadoxIIS", &E::mnuParadoxIIS},
    {"mnuToolsItem", &E::mnuToolsItem},
    {"mnuExternalApp", &E::mnuExternalApp},
    {"mnuFenetreItem", &E::mnuFenetreItem},
    {"mnuAideItem", &E::mnuAideItem},
    {"mnuGoUrl", &E::mnuGoUrl},
    {"mnuStylesPhPopupItem", &E::mnuStylesPhPopupItem},
    {"mnuFormPopupItem", &E::mnuFormPopupItem},
    {"mnuFormInputPopup", &E::mnuFormInputPopup},
    {"mnuListPopupItem", &E::mnuListPopupItem},
    {"mnuTablePopupItem", &E::mnuTablePopupItem},
    {"mnuDateTimePopupItem", &E::mnuDateTimePopupItem},
    {"mnuDatabasePopup", &E::mnuDatabasePopup},
    {"mnudBASEPopup", &E::mnudBASEPopup},
    {"mnuExcelPopup", &E::mnuExcelPopup},
    {"mnuFoxProPopup", &E::mnuFoxProPopup},
    {"mnuLotusPopup", &E::mnuLotusPopup},
    {"mnuParadoxPopup", &E::mnuParadoxPopup},
    {"mnuDataFormPopup", &E::mnuDataFormPopup},
    {"mnudBASEFormPopup", &E::mnudBASEFormPopup},
    {"mnuExcelFormPopup", &E::mnuExcelFormPopup},
    {"mnuFoxProFormPopup", &E::mnuFoxProFormPopup},
    {"mnuLotusFormPopup", &E::mnuLotusFormPopup},
    {"mnuParadoxFormPopup", &E::mnuParadoxFormPopup},
    {"mnuNodeItem", &E::mnuNodeItem},
};

// Each top-level menu and the window's member that holds it.
struct MenuMember
{
    const char *name;
    // Read-only access to the pointer: BuildMenus fills the menu the window already holds and
    // never puts another in its place.
    QMenu *const frmTavEditor::*menu;
};

const MenuMember kMenus[] = {
    {"mnuFichier", &E::mnuFichier},
    {"mnuEdition", &E::mnuEdition},
    {"mnuView", &E::mnuView},
    {"mnuFormats", &E::mnuFormats},
    {"mnuMathematiques", &E::mnuMathematiques},
    {"mnuAssistants", &E::mnuAssistants},
    {"mnuTools", &E::mnuTools},
    {"mnuFenetre", &E::mnuFenetre},
    {"mnuAide", &E::mnuAide},
    {"mnuStylesPhPopup", &E::mnuStylesPhPopup},
    {"mnuFormPopup", &E::mnuFormPopup},
    {"mnuListPopup", &E::mnuListPopup},
    {"mnuTablePopup", &E::mnuTablePopup},
    {"mnuDateTimePopup", &E::mnuDateTimePopup},
    {"mnuDpMakerPopup", &E::mnuDpMakerPopup},
    {"mnuDfMakerPopup", &E::mnuDfMakerPopup},
    {"mnuNode", &E::mnuNode},
};

// Gives null for a name that is not in kMenus; the caller has to test for it.
QMenu *MemberMenu(frmTavEditor &editor, const QString &name)
{
    for (const MenuMember &member : kMenus) {
        if (name == QLatin1String(member.name))
            return editor.*member.menu;
    }
    return nullptr;
}

// Returns the address of the window's own array, not a copy, so that what FillArray stores is seen
// by the whole window. Null for an unknown name.
ControlArray *MemberArray(frmTavEditor &editor, const QString &name)
{
    for (const ArrayMember &member : kArrays) {
        if (name == QLatin1String(member.name))
            return &(editor.*member.array);
    }
    return nullptr;
}

} // namespace

// Joins array and index into one name: "ViewersToolbar" and 13 give "ViewersToolbar(13)".
QString ControlName(const char *array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// Fills one array into the menu, building the submenus its items open.
static void FillArray(frmTavEditor &editor, QMenu &menu, const QString &name,
                      QHash<QAction *, bool> &designEnabled)
{
    ControlArray *array = MemberArray(editor, name);
    // The assertion speaks only in debug builds; in a release build the test below it leaves this
    // array out and the rest of the menus are still built.
    Q_ASSERT(array);
    if (!array)
        return;
    for (const CommandRow *row : Commands().RowsOf(name)) {
        QAction *action = nullptr;
        if (row->action == CommandAction::Submenu) {
            // The parent menu owns the submenu and deletes it with itself.
            auto *submenu = new QMenu(row->french, &menu);
            submenu->setObjectName(row->target);
            // The row's target names the child array, which is filled by the same function to any
            // depth. The table must therefore never let an array lead back to itself, or this
            // would not end.
            FillArray(editor, *submenu, row->target, designEnabled);
            // The submenu's own action takes the item's slot in the array. ConnectMenuArray knows
            // it by its menu() and gives it no command, so it is not disabled here and has no
            // entry in designEnabled.
            action = submenu->menuAction();
            menu.addAction(action);
        } else if (row->action == CommandAction::Separator) {
            action = menu.addSeparator();
        } else {
            action = menu.addAction(row->french);
            if (!row->shortcut.isEmpty())
                action->setShortcut(QKeySequence(row->shortcut));
            // the command has no handler until its array is connected
            designEnabled.insert(action, !row->off);
            // Stays grey until ConnectCommand restores the state just noted in designEnabled.
            action->setEnabled(false);
            action->setProperty(NoCommandProperty, true);
        }
        action->setObjectName(row->objectName());
        if (row->hidden)
            action->setVisible(false);
        // The slot must be the row's index, whatever the order of the rows. With an empty array
        // and index 3, four nulls are appended and the last is then replaced. Indexes without a
        // row stay null, so readers of the array must test each entry. The index must not be
        // negative.
        while (array->size() <= row->index)
            array->append(nullptr);
        (*array)[row->index] = action;
    }
}

// Has to run before the arrays are connected or indexed: ConnectMenuArray walks the slots filled
// here, and IndexControlArrays copies them.
void frmTavEditor::BuildMenus()
{
    for (const TopMenuRow &top : Commands().menus) {
        QMenu *menu = MemberMenu(*this, top.name);
        Q_ASSERT(menu);
        if (!menu)
            continue;
        menu->setObjectName(top.name);
        menu->setTitle(top.caption);
        // Several arrays can follow one another in the same menu, each keeping its own indexes.
        for (const QString &array : top.arrays)
            FillArray(*this, *menu, array, m_designEnabled);
        // A menu that is not on the bar is filled in the same way, but is left to be opened as a
        // pop-up.
        if (top.onBar) {
            menuBar()->addMenu(menu);
            menu->menuAction()->setVisible(top.shown);
        }
    }

    // The Window menu lists the open document windows after its own items.
    connect(mnuFenetre, &QMenu::aboutToShow, this, [this] { RefreshWindowList(); });
}

void frmTavEditor::RefreshWindowList()
{
    // Deleting an action also takes it out of the menu. The separator is in this list too, so
    // nothing piles up from one opening to the next.
    qDeleteAll(m_windowListActions);
    m_windowListActions.clear();
    // Creation order keeps the numbering steady when another window is activated.
    const QList<QMdiSubWindow *> windows = mdiArea->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    m_windowListActions << mnuFenetre->addSeparator();
    int number = 1;
    for (QMdiSubWindow *window : windows) {
        QAction *entry =
            mnuFenetre->addAction(NumberedMenuItemText(number++, window->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(window == mdiArea->currentSubWindow());
        // The entry outlives the menu's closing and remains until the next refresh, while its
        // window may be destroyed sooner. The guarded pointer then turns null and the click does
        // nothing.
        QPointer<QMdiSubWindow> target(window);
        connect(entry, &QAction::triggered, this, [this, target] {
            if (target)
                mdiArea->setActiveSubWindow(target);
        });
        m_windowListActions << entry;
    }
}

// Connects only real commands: empty slots, separators and items that open a submenu are passed
// over.
void frmTavEditor::ConnectMenuArray(ControlArray &array, std::function<void(int)> handler)
{
    // All items of the array share this one handler, so any state it holds is common to them; it
    // lives as long as one of the connections does.
    auto shared = std::make_shared<std::function<void(int)>>(std::move(handler));
    for (int index = 0; index < array.size(); ++index) {
        QAction *action = array.at(index);
        if (!action || action->isSeparator() || action->menu())
            continue;
        // The index is captured by value, so the item in slot 4 always calls the handler with 4.
        ConnectCommand(action, [shared, index] { (*shared)(index); });
    }
}

// Each call adds a connection, so connecting the same action twice would run both commands on one
// click.
void frmTavEditor::ConnectCommand(QAction *action, std::function<void()> command)
{
    connect(action, &QAction::triggered, this, std::move(command));
    action->setProperty(NoCommandProperty, false);
    // An item the table marks as off stays disabled even though it now has a command; an action
    // with no recorded state is enabled.
    action->setEnabled(m_designEnabled.value(action, true));
}

// Stores copies of the arrays under their names. Slots added or replaced afterwards show up in the
// map only when this is called again.
void frmTavEditor::IndexControlArrays()
{
    QHash<QString, ControlArray> &arrays = m_controlArrays;
    arrays.clear();
    for (const ArrayMember &member : kArrays)
        arrays.insert(QLatin1String(member.name), this->*member.array);
    // The toolbars join the menus under their own names. Their buttons count from 1, so slot 0 of
    // these arrays is null.
    arrays.insert(QStringLiteral("StandardToolbar"), StandardButtons);
    arrays.insert(QStringLiteral("HtmlTagsToolbar"), HtmlTagsButtons);
    arrays.insert(QStringLiteral("HtmlTagsToolbar2"), HtmlTagsButtons2);
    arrays.insert(QStringLiteral("ViewersToolbar"), ViewersButtons);
}

QHash<QString, ControlArray> frmTavEditor::ControlArrays() const
{
    // every caret move asks for it: a shared copy of the map, never a new one
    return m_controlArrays;
}

} // namespace tav
