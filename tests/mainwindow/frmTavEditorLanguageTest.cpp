/*
 * Checks the editor's interface texts in French and in English, where language 1 is French and 2
 * is English. The first tests read the caption table as data and compare what its sources resolve
 * to with a fixture list and with the command table. The later ones drive a real window: they set
 * a language, apply it, and read the texts back from menus, buttons, tabs, documents and Qt's own
 * widgets. A window test starts from a known language, because ApplyLanguage goes by the shared
 * App().gLangue while the text, utility and operation components hold a language of their own.
 */
#include "tests/mainwindow/CommandsFixture.h"

#include "core/ApplicationTitle.h"
#include "core/QtTranslations.h"
#include "core/StringTable.h"
#include "core/frmComSupTech.h"
#include "documents/DocumentStatusBar.h"
#include "mainwindow/CaptionTable.h"
#include "mainwindow/CommandTable.h"
#include "platform/AttributeEngine.h"
#include "platform/HtmlEngine.h"
#include "platform/OperationNames.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/TextTables.h"
#include "platform/UtilityLibrary.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace tav::test {
namespace {

// Every menu item, toolbar button and top menu that the caption tables name, with the texts
// it must show in French and in English, as the interface's texts are written.
struct Quoted
{
    QString target;
    QString french;
    QString english;
};

// Reads the expected texts from a tab-separated fixture: target, French, English. A row with too
// few columns gives empty texts instead of an out-of-range read, so it shows up later as a failed
// comparison. If the file cannot be read the test is marked as failed here, but the function still
// returns what it has, and callers check the size before they rely on it or compare row by row.
QList<Quoted> QuotedCaptions()
{
    QList<Quoted> quoted;
    // the test target's source folder, whatever path the compiler was given
    const QString folder = QStringLiteral(QT_TESTCASE_SOURCEDIR);
    const bool read = ForEachTableRow(
        folder + QStringLiteral("/fixtures/QuotedCaptions.tsv"),
        [&](QStringView, const QList<QStringView> &f) {
            quoted.append({f.value(0).toString(), f.value(1).toString(), f.value(2).toString()});
        });
    EXPECT_TRUE(read);
    return quoted;
}

// Linear search by the exact target, such as "mnuA(1)", position included. The first match wins,
// and a target without a row gives nullptr, which callers have to test before they use the result.
const CaptionRow *RowOf(const QString &target)
{
    for (const CaptionRow &row : Captions().rows) {
        if (row.target == target)
            return &row;
    }
    return nullptr;
}

TEST(CaptionTable, EveryRowReadsAndEveryNumberItUsesIsInTheStringTable)
{
    EXPECT_TRUE(Captions().errors.isEmpty()) << Captions().errors.join(u'\n').toStdString();
    // An empty table would let the loop below pass without checking anything, so the test stops
    // here unless more than 300 rows were read.
    ASSERT_GT(Captions().rows.size(), 300);
    for (const CaptionRow &row : Captions().rows) {
        for (int number : row.Numbers())
            EXPECT_FALSE(ResString(number).isEmpty()) << row.target.toStdString() << " " << number;
    }
}

TEST(CaptionTable, EachNumberHoldsTheTextItsControlShows)
{
    const QList<Quoted> quoted = QuotedCaptions();
    // The exact count keeps a shortened fixture from passing unnoticed. A caption added to or
    // dropped from the fixture has to change this number, and the one in the command table test if
    // it belongs to a command.
    ASSERT_EQ(quoted.size(), 325);
    for (const Quoted &q : quoted) {
        const CaptionRow *row = RowOf(q.target);
        ASSERT_NE(row, nullptr) << q.target.toStdString();
        EXPECT_EQ(row->french.Resolve(), q.french) << q.target.toStdString();
        EXPECT_EQ(row->english.Resolve(), q.english) << q.target.toStdString();
    }
    // the numbers of the Undo and Repeat rule
    const CaptionRow *rule = RowOf(QStringLiteral("UndoRepeat"));
    ASSERT_NE(rule, nullptr);
    // The order matters, because the index is the position in the rule. Positions 0 to 3 are the
    // unavailable texts: menu undo, menu repeat, tooltip undo, tooltip repeat. Positions 4 to 7
    // are the available ones and are grouped by command instead: undo menu, undo tooltip, repeat
    // menu, repeat tooltip. Menu texts carry the ampersand of their access key, tooltips do not.
    const QStringList french = {QString::fromUtf8("Impossible d'&Annuler"),
                                QString::fromUtf8("Impossible de &Répéter"),
                                QString::fromUtf8("Impossible d'Annuler"),
                                QString::fromUtf8("Impossible de Répéter"),
                                QStringLiteral("&Annuler"),
                                QStringLiteral("Annuler"),
                                QString::fromUtf8("&Répéter"),
                                QString::fromUtf8("Répéter")};
    const QStringList english = {QStringLiteral("Can't &Undo"), QStringLiteral("Can't &Redo"),
                                 QStringLiteral("Can't Undo"),  QStringLiteral("Can't Redo"),
                                 QStringLiteral("&Undo"),       QStringLiteral("Undo"),
                                 QStringLiteral("&Redo"),       QStringLiteral("Redo")};
    for (int at = 0; at < UndoRepeatTextCount; ++at) {
        // value() gives a default number when the rule is too short, so a missing entry ends as a
        // failed comparison and not as a read past the end of the list.
        EXPECT_EQ(ResString(rule->frenchRule.value(at)), french[at]) << at;
        EXPECT_EQ(ResString(rule->englishRule.value(at)), english[at]) << at;
    }
}

TEST(CaptionTable, TheCommandRowsCarryTheCaptionsItSets)
{
    // Counts the rows that were really compared. The loop skips rows the command table does not
    // hold, so without the count a command that lost its row would just be passed over.
    int checked = 0;
    for (const CaptionRow &row : Captions().rows) {
        QString french, english;
        // A negative position means the target has no number in parentheses. Such a row can be a
        // top menu, which is looked up by name alone; if no menu has that name the row belongs to
        // something else, for example the window's title, and is skipped.
        if (row.Position() < 0) {
            const auto menu =
                std::find_if(Commands().menus.cbegin(), Commands().menus.cend(),
                             [&row](const TopMenuRow &m) { return m.name == row.Control(); });
            if (menu == Commands().menus.cend())
                continue;
            french = menu->caption;
            english = menu->english;
        } else if (const CommandRow *command = Commands().Find(row.Control(), row.Position())) {
            french = command->french;
            english = command->english;
        } else {
            continue;
        }
        ++checked;
        EXPECT_EQ(french, row.french.Resolve()) << row.target.toStdString();
        EXPECT_EQ(english, row.english.Resolve()) << row.target.toStdString();
    }
    // One command missing from its table would leave 324 here, even though each comparison made
    // above had succeeded.
    EXPECT_EQ(checked, 325);
}

TEST(CaptionTable, TheReaderKnowsEverySourceAndReportsWhatItCannotRead)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("captions.tsv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Nine rows follow the comment line, covering the forms a source can take: a number, a number
    // with "cut", a quoted text, a number with a quoted word, the title, and a rule of eight
    // numbers. Six are readable. The last three are not: a rule with three numbers instead of
    // eight, a word where a number belongs, and a row without its English column.
    file.write("# comment\n"
               "mnuA(1)\tcaption\t34\t225\n"
               "mnuA(2)\tcaption\t97 cut\t286 cut\n"
               "TabStrip1(2)\ttooltip\t\"Un texte\"\t\"A text\"\n"
               "StandardToolbar(27)\ttooltip\t153\t337 \"Tavelo\"\n"
               "frmTavEditor\tcaption\ttitle\ttitle\n"
               "UndoRepeat\trule\t1 2 3 4 5 6 7 8\t8 7 6 5 4 3 2 1\n"
               "UndoRepeat\trule\t1 2 3\t1 2 3\n"
               "mnuB\tcaption\tthirty\t30\n"
               "mnuC\tcaption\t30\n");
    // Closing writes out what QFile still buffers. The table is read through the file's name, so
    // it would otherwise risk seeing an incomplete file.
    file.close();
    const CaptionTable table = CaptionTable::Read(file.fileName());
    // Unreadable rows are reported and left out, and they do not stop the reading: 9 rows give 3
    // errors and 6 entries, which keep the order of the file.
    EXPECT_EQ(table.errors.size(), 3) << table.errors.join(u'\n').toStdString();
    ASSERT_EQ(table.rows.size(), 6);
    EXPECT_EQ(table.rows[0].Control(), QStringLiteral("mnuA"));
    EXPECT_EQ(table.rows[0].Position(), 1);
    EXPECT_EQ(table.rows[0].french.Resolve(), QStringLiteral("Co&pier"));
    EXPECT_EQ(table.rows[0].english.Resolve(), QStringLiteral("C&opy"));
    EXPECT_EQ(table.rows[1].french.Resolve(), QStringLiteral("&Objet OLE"));
    EXPECT_EQ(table.rows[1].english.Resolve(), QStringLiteral("Embedded &Object"));
    EXPECT_EQ(table.rows[2].Source(1).Resolve(), QStringLiteral("Un texte"));
    EXPECT_EQ(table.rows[2].Source(2).Resolve(), QStringLiteral("A text"));
    // Number and quoted word give one text between them; neither is the whole caption alone.
    EXPECT_EQ(table.rows[3].english.Resolve(), QStringLiteral("About Tavelo"));
    EXPECT_EQ(table.rows[4].french.Resolve(), ApplicationTitle());
    // No parentheses in the target gives -1, the value by which Shown and the command table test
    // tell a menu or window from an item of a control array.
    EXPECT_EQ(table.rows[4].Position(), -1);
    // The two columns list the same numbers in opposite orders, so a reader that returned the
    // French rule for language 2 would be caught.
    EXPECT_EQ(table.rows[5].Rule(2), (QList<int>{8, 7, 6, 5, 4, 3, 2, 1}));
}

// ---- The window ----

class MainWindowLanguage : public CommandsFixture
{
protected:
    // As the start hands the language to the components, then the window's load applies it.
    void StartIn(int language)
    {
        // The captions come from gLangue and the components answer in the language they were
        // given, so the four are set together before ApplyLanguage. Setting one of them alone
        // would leave the window and its components in different languages.
        App().gLangue = language;
        Texts().setLanguage(language);
        Utility().setLanguage(language);
        Operations().setLanguage(language);
        editor->ApplyLanguage();
    }

    // The window's whole load after a start in French, with the setting saying French.
    void LoadInFrench()
    {
        // The reset comes first because it would wipe a gLangue set earlier. The settings are
        // written before Load, since Load reads them before its own ApplyLanguage step and the
        // file has to say French by then.
        App() = AppState{};
        Texts().setLanguage(1);
        Operations().setLanguage(1);
        WriteSettings("[Configuration]\nLangue=1\n");
        App().gLangue = 1;
        editor->Load();
    }

    // The text the target shows: a button's tooltip, a menu's title, an item's caption.
    QString Shown(const QString &target) const
    {
        // What cannot be found comes back as a text in angle brackets. It can't equal a real
        // caption, so the caller's comparison fails and its message says whether the row, the menu
        // or the control was missing.
        const CaptionRow *row = RowOf(target);
        if (!row)
            return QStringLiteral("<no row>");
        if (row->Position() < 0) {
            auto *menu = editor->findChild<QMenu *>(row->Control());
            return menu ? menu->title() : QStringLiteral("<no menu>");
        }
        // An unknown control name gives an empty array and an unknown position gives no action, so
        // a wrong target ends in the check below and not in a crash.
        QAction *action = editor->ControlArrays().value(row->Control()).value(row->Position());
        if (!action)
            return QStringLiteral("<no control>");
        return row->property == u"tooltip" ? action->toolTip() : action->text();
    }

    // Every text the caption tables may set, to compare two moments.
    QStringList Snapshot() const
    {
        // The result is a flat list compared by index, so two snapshots have to list the same
        // things in the same order. Control names go in front of the texts to show in a failure
        // which one differs.
        QStringList texts;
        const QHash<QString, ControlArray> arrays = editor->ControlArrays();
        QStringList names = arrays.keys();
        // QHash promises no order for its keys. Sorting them gives two snapshots of the same
        // window the same sequence.
        names.sort();
        for (const QString &name : std::as_const(names)) {
            for (QAction *action : arrays.value(name)) {
                // A control array can have gaps at unused positions; those hold a null action and
                // are left out.
                if (action)
                    texts << name + u':' + action->text() + u'|' + action->toolTip();
            }
        }
        for (QMenu *menu : editor->findChildren<QMenu *>())
            texts << menu->objectName() + u':' + menu->title();
        for (int tab = 0; tab < editor->TabStrip1->count(); ++tab)
            texts << editor->TabStrip1->tabText(tab) + u'|' + editor->TabStrip1->tabToolTip(tab);
        for (int column = 0; column < 2; ++column)
            texts << editor->ListOpenDoc->headerItem()->text(column);
        texts << editor->windowTitle() << ApplicationTitle();
        return texts;
    }

    // Compares the four tabs, their tooltips, the document list's headings and the title with
    // fixed texts. Language 1 selects the French ones and any other value the English ones. The
    // first tab, the first heading and the title read the same in both.
    void ExpectLeftPanel(int language)
    {
        const bool french = language == 1;
        const QStringList tabs = {
            QStringLiteral("Documents"),
            french ? QStringLiteral("Carnet d'adresses") : QStringLiteral("Bookmark"),
            french ? QStringLiteral("Marqueurs") : QStringLiteral("Tags"),
            french ? QStringLiteral("Attributs") : QStringLiteral("Attributes")};
        const QStringList tips = {french ? QStringLiteral("Liste des documents ouverts")
                                         : QStringLiteral("List of open documents"),
                                  french ? QStringLiteral("Votre carnet d'adresses")
                                         : QStringLiteral("Your personal bookmark"),
                                  french ? QStringLiteral("Liste des marqueurs disponibles")
                                         : QStringLiteral("List of availables tags"),
                                  french ? QStringLiteral("Liste des attributs disponibles")
                                         : QStringLiteral("List of availables attributes")};
        for (int tab = 0; tab < 4; ++tab) {
            EXPECT_EQ(editor->TabStrip1->tabText(tab), tabs[tab]) << language << " " << tab;
            EXPECT_EQ(editor->TabStrip1->tabToolTip(tab), tips[tab]) << language << " " << tab;
        }
        EXPECT_EQ(editor->ListOpenDoc->headerItem()->text(0), QStringLiteral("Document"));
        EXPECT_EQ(editor->ListOpenDoc->headerItem()->text(1),
                  french ? QString::fromUtf8("Chemin d'accès") : QStringLiteral("Path"));
        EXPECT_EQ(ApplicationTitle(), QStringLiteral("Uvo.Z Tavelo"));
        // a maximised document adds its name to the window's caption
        EXPECT_TRUE(editor->windowTitle().startsWith(QStringLiteral("Uvo.Z Tavelo")))
            << editor->windowTitle().toStdString();
    }

    static void ExpectSame(const QStringList &now, const QStringList &before)
    {
        // The sizes have to agree before before[at] may be indexed. ASSERT_EQ leaves this function
        // alone, not the test that called it, so the caller carries on after a mismatch.
        ASSERT_EQ(now.size(), before.size());
        for (int at = 0; at < now.size(); ++at)
            EXPECT_EQ(now[at].toStdString(), before[at].toStdString());
    }
};

TEST_F(MainWindowLanguage, EveryControlOfTheTablesShowsItsTextInEachLanguage)
{
    const QList<Quoted> quoted = QuotedCaptions();
    // English first, so that a row the French walk leaves out would keep an English text
    for (int language : {2, 1, 2}) {
        // The components are not told of the language here, which shows that the captions depend
        // on gLangue alone. The last round goes back to English, so the change from French to
        // English is covered as well as the reverse.
        App().gLangue = language;
        editor->ApplyLanguage();
        for (const Quoted &q : quoted)
            EXPECT_EQ(Shown(q.target), language == 1 ? q.french : q.english)
                << language << " " << q.target.toStdString();
        ExpectLeftPanel(language);
        // no document: nothing to undo or repeat
        const bool french = language == 1;
        // Positions 0 and 1 of the Edit items are undo and repeat; toolbar buttons 16 and 17 are
        // their counterparts and take the wording without an ampersand. These texts come from the
        // UndoRepeat rule and are checked by hand, apart from the quoted captions.
        EXPECT_EQ(editor->mnuEditionItem[0]->text(),
                  french ? QString::fromUtf8("Impossible d'&Annuler")
                         : QStringLiteral("Can't &Undo"));
        EXPECT_EQ(editor->mnuEditionItem[1]->text(),
                  french ? QString::fromUtf8("Impossible de &Répéter")
                         : QStringLiteral("Can't &Redo"));
        EXPECT_EQ(editor->StandardButtons[16]->toolTip(),
                  french ? QString::fromUtf8("Impossible d'Annuler")
                         : QStringLiteral("Can't Undo"));
        EXPECT_EQ(editor->StandardButtons[17]->toolTip(),
                  french ? QString::fromUtf8("Impossible de Répéter")
                         : QStringLiteral("Can't Redo"));
    }
    // what the tables do not name keeps its caption in English too
    EXPECT_EQ(editor->mnuSwitch[1]->text(), QString::fromUtf8("&Basculer les Listes"));
    EXPECT_EQ(editor->mnuOpen[0]->text(), QStringLiteral("&Document..."));
}

TEST_F(MainWindowLanguage, ALanguageOfNeitherTableLeavesTheCaptions)
{
    StartIn(1);
    const QStringList before = Snapshot();
    // Neither 1 nor 2, so there are no captions to apply. The window has to keep its French texts
    // and not fall back to English or to empty ones.
    App().gLangue = 3;
    editor->ApplyLanguage();
    ExpectSame(Snapshot(), before);
}

TEST_F(MainWindowLanguage, ASwitchToEnglishAndBackLeavesEveryCaptionAsAtTheStart)
{
    StartIn(1);
    frmTavDocument &doc = OpenDocument(QStringLiteral("<p>Hello</p>"));
    Select(doc, 3, 5);
    editor->mnuEditionItemClick(3); // cut: something to undo and to repeat
    // Taken after the cut, so the undo caption that names the operation is part of what has to
    // come back.
    const QStringList start = Snapshot();
    const QString name = Operations().NameOf(CodeValue(CommandCode::Cut), 2);
    // With an empty name the comparisons below would accept a bare "Undo " that names no
    // operation.
    ASSERT_FALSE(name.isEmpty());

    // One call has to move everything that StartIn sets step by step: the shared language, the
    // components and the captions, and the open document's status bar too.
    editor->ChangeLanguage(2);
    EXPECT_EQ(App().gLangue, 2);
    EXPECT_EQ(Texts().Language(), 2);
    EXPECT_EQ(Operations().Language(), 2);
    EXPECT_EQ(editor->mnuEditionItem[4]->text(), QStringLiteral("C&opy"));
    EXPECT_EQ(editor->mnuEditionItem[0]->text(), QStringLiteral("&Undo ") + name);
    EXPECT_EQ(editor->StandardButtons[16]->toolTip(), QStringLiteral("Undo ") + name);
    // a cut is never repeated: the French caption said so, and the English one follows it
    EXPECT_EQ(editor->mnuEditionItem[1]->text(), QStringLiteral("Can't &Redo"));
    EXPECT_EQ(editor->StandardButtons[17]->toolTip(), QStringLiteral("Can't Redo"));
    EXPECT_EQ(doc.StatusDocBar->Panels(1)->toolTip(), QStringLiteral("Current Line"));
    ExpectLeftPanel(2);

    // a screen reader names a picture button by what its tooltip says now
    QWidget *undoButton = editor->StandardToolbar->widgetForAction(editor->StandardButtons[16]);
    ASSERT_NE(undoButton, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(undoButton)->text(QAccessible::Name),
              QStringLiteral("Undo ") + name);

    editor->ChangeLanguage(1);
    // Compares the whole window with its state before the round trip, so a caption that English
    // changed and French does not restore is found without being listed here.
    ExpectSame(Snapshot(), start);
    EXPECT_EQ(doc.StatusDocBar->Panels(1)->toolTip(), QStringLiteral("Ligne Courante"));
}

TEST_F(MainWindowLanguage, UndoNamesTheOperationOnlyAfterAChange)
{
    StartIn(1);
    frmTavDocument &doc = OpenDocument(QStringLiteral("<p>Hello</p>"));
    // The document is open but unchanged, so there is no operation to name and the captions use
    // the unavailable wording.
    editor->ChangeLanguage(2);
    EXPECT_EQ(editor->mnuEditionItem[0]->text(), QStringLiteral("Can't &Undo"));
    EXPECT_EQ(editor->StandardButtons[16]->toolTip(), QStringLiteral("Can't Undo"));
    EXPECT_EQ(editor->mnuEditionItem[1]->text(), QStringLiteral("Can't &Redo"));

    Select(doc, 3, 5);
    editor->mnuEditionItemClick(3); // cut
    const QString name = Operations().NameOf(CodeValue(CommandCode::Cut), 2);
    EXPECT_EQ(editor->mnuEditionItem[0]->text(), QStringLiteral("&Undo ") + name);

    // the change undone leaves nothing to undo, whatever the caption says
    editor->ChangeLanguage(1);
    // Set directly on the document, without a command that would refresh the captions. The next
    // switch has to build its text from UndoValue and not translate the caption it finds.
    doc.UndoValue = CommandCode::Nothing;
    editor->ChangeLanguage(2);
    EXPECT_EQ(editor->mnuEditionItem[0]->text(), QStringLiteral("Can't &Undo"));
    EXPECT_EQ(editor->StandardButtons[16]->toolTip(), QStringLiteral("Can't Undo"));
}

TEST_F(MainWindowLanguage, TheDocumentsCaptionsAndTheViewersTooltipsFollowTheLanguage)
{
    StartIn(1);
    frmTavDocument &locked = OpenDocument(QStringLiteral("<p>a</p>"));
    locked.FileWithoutPath = QStringLiteral("page.htm");
    Lock(locked);
    // Panel 3 carries the modified mark. One document gets the French text and the other an empty
    // panel, because a switch has to translate a mark that is there without adding one where there
    // is none.
    locked.StatusDocBar->setPanelText(3, QString::fromUtf8("Modifié"));
    frmTavDocument &plain = OpenDocument(QStringLiteral("<p>b</p>"));
    plain.StatusDocBar->setPanelText(3, QString());
    const QString plainCaption = plain.windowTitle();

    editor->ChangeLanguage(2);
    EXPECT_EQ(locked.windowTitle(),
              QStringLiteral("page.htm ") + Texts().TextIn(u"ReadOnlyMark", 2));
    EXPECT_EQ(locked.StatusDocBar->PanelText(3), QStringLiteral("Modified"));
    EXPECT_EQ(plain.windowTitle(), plainCaption);
    EXPECT_TRUE(plain.StatusDocBar->PanelText(3).isEmpty());
    QAction *netscape = editor->ButtonByKey(editor->ViewersButtons, QStringLiteral("Netscape"));
    ASSERT_NE(netscape, nullptr);
    // The viewer tooltip is a pattern whose %1 stands for the viewer's name, so the pattern
    // changes with the language and the name does not. The "Other" button has no viewer set here
    // and shows a fixed text instead.
    EXPECT_EQ(netscape->toolTip(),
              Texts()
                  .TextIn(u"ViewerTooltipText", 2)
                  .replace(QStringLiteral("%1"), QStringLiteral("Netscape Navigator")));
    QAction *other = editor->ButtonByKey(editor->ViewersButtons, QStringLiteral("Other"));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->toolTip(), Texts().TextIn(u"NoOtherViewerText", 2));

    editor->ChangeLanguage(1);
    EXPECT_EQ(locked.windowTitle(),
              QStringLiteral("page.htm ") + Texts().TextIn(u"ReadOnlyMark", 1));
    EXPECT_EQ(locked.StatusDocBar->PanelText(3), QString::fromUtf8("Modifié"));
}

TEST_F(MainWindowLanguage, TheSupportWindowFollowsOnlyWhileItIsOpen)
{
    StartIn(1);
    frmComSupTech *support = ShowSupTech();
    ASSERT_NE(support, nullptr);
    editor->ChangeLanguage(2);
    EXPECT_EQ(support->windowTitle(), QStringLiteral("Uvo.Z Development : Technical Support"));
    EXPECT_EQ(support->Frame1->title(), QStringLiteral("General informations"));
    EXPECT_EQ(support->Label1->text(), QStringLiteral("Date / Hour: "));
    EXPECT_EQ(support->Label5->text(), QStringLiteral("&Address: "));
    EXPECT_EQ(support->Frame2->title(), QStringLiteral("Explain your problem"));
    EXPECT_EQ(support->cmdPrint->text(), QStringLiteral("&Print"));
    EXPECT_EQ(support->cmdClose->text(), QStringLiteral("&Close"));
    EXPECT_EQ(support->Label6->text(), QStringLiteral("E-&Mail: "));
    delete support;
    // Delivers the deletions still waiting from deleteLater, which otherwise wait for an event
    // loop, so that nothing of the window is left when the language changes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    editor->ChangeLanguage(1);
    // a closed window is not loaded again by the change
    EXPECT_EQ(TheSupTech(), nullptr);
}

// Qt's own texts follow a switch as the program's do: the next Yes/No box and the tab strip's
// scroll buttons, after a start in French, in both directions.
TEST_F(MainWindowLanguage, QtsOwnTextsFollowTheSwitch)
{
    // Qt's translators belong to the application and not to the window. The destructor puts
    // English back even when an ASSERT leaves the test early, so later tests don't inherit French
    // buttons.
    struct Restore
    {
        ~Restore() { InstallQtTranslations(2); }
    } restore;
    // Builds a new box on each call, since the question is what the next box will show. The result
    // joins both button texts, for example "&Yes/&No".
    const auto yesNo = [] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                        QMessageBox::Yes | QMessageBox::No);
        return box.button(QMessageBox::Yes)->text() + u'/' + box.button(QMessageBox::No)->text();
    };
    const auto scrollLeft = [this] {
        // QTabBar creates this button itself, so it is reached by its object name among the
        // strip's direct children. It shows an arrow and no text, which is why the accessible name
        // is read.
        auto *button = editor->TabStrip1->findChild<QToolButton *>(
            QStringLiteral("ScrollLeftButton"), Qt::FindDirectChildrenOnly);
        return button ? button->accessibleName() : QStringLiteral("<no button>");
    };
    InstallQtTranslations(1); // as the start does for French
    StartIn(1);
    const QString frenchYesNo = yesNo();
    const QString frenchScroll = scrollLeft();
    ASSERT_EQ(frenchYesNo, QStringLiteral("&Oui/&Non")) << "Qt's French texts are not installed";
    // If French and English were the same here, the checks after the switch would pass without
    // anything having changed.
    ASSERT_NE(frenchScroll, QStringLiteral("Scroll Left"));

    editor->ChangeLanguage(2);
    EXPECT_EQ(yesNo(), QStringLiteral("&Yes/&No"));
    EXPECT_EQ(scrollLeft(), QStringLiteral("Scroll Left"));

    // the Options dialog's road: the language, then the components, then the captions
    App().gLangue = 1;
    // ChangeLanguage does this in one call; here the steps are separate, and together they have to
    // bring Qt's texts back as well.
    editor->SetEnginesLanguage();
    editor->ApplyLanguage();
    EXPECT_EQ(yesNo(), frenchYesNo);
    EXPECT_EQ(scrollLeft(), frenchScroll);
}

// The status bar's line of the program is in the language of the interface after a switch,
// unless something else shows there by then.
TEST_F(MainWindowLanguage, TheStatusBarLineFollowsTheSwitch)
{
    LoadInFrench();
    // Both lines are the same up to the closing rights sentence, so the whole text is compared.
    // They hold characters outside ASCII and are therefore read as UTF-8.
    const QString french = QString::fromUtf8(
        "Uvo.Z Tavelo Html Editor Version 3.3.0 - Copyright © 1997-2026 UvoSoft. Tous droits "
        "réservés.");
    const QString english = QString::fromUtf8(
        "Uvo.Z Tavelo Html Editor Version 3.3.0 - Copyright © 1997-2026 UvoSoft. All rights "
        "reserved.");
    EXPECT_EQ(editor->StatusBarPanel1->text(), french);
    editor->ChangeLanguage(2);
    EXPECT_EQ(editor->StatusBarPanel1->text(), english);
    editor->ChangeLanguage(1);
    EXPECT_EQ(editor->StatusBarPanel1->text(), french);

    // The switch may replace the program's own line, but a text set by something else has to
    // survive it.
    editor->StatusBarPanel1->setText(QStringLiteral("something else"));
    editor->ChangeLanguage(2);
    EXPECT_EQ(editor->StatusBarPanel1->text(), QStringLiteral("something else"));
}

TEST_F(MainWindowLanguage, TheAttributesTreeIsInTheUsersLanguage)
{
    LoadInFrench();
    // topLevelItem(0) is null for an empty tree, so the test must stop here before reading its
    // text.
    ASSERT_GT(editor->AttrList->topLevelItemCount(), 0);
    EXPECT_EQ(editor->AttrList->topLevelItem(0)->text(0), QString::fromUtf8("Général"));
    EXPECT_EQ(editor->mnuEditionItem[4]->text(), QStringLiteral("Co&pier"));
    // the tree is not filled again when the language changes
    ASSERT_TRUE(editor->HtmlCtl && editor->AttrsCtl);
    EXPECT_EQ(editor->AttrsCtl->Language(), 1);
    editor->ChangeLanguage(2);
    EXPECT_EQ(editor->HtmlCtl->Language(), 2);
    EXPECT_EQ(editor->AttrsCtl->Language(), 2);
    // The engine already answers in English while the tree keeps the French items it was filled
    // with at load; the tab above it does change.
    EXPECT_EQ(editor->AttrList->topLevelItem(0)->text(0), QString::fromUtf8("Général"));
    EXPECT_EQ(editor->TabStrip1->tabText(3), QStringLiteral("Attributes"));
}

} // namespace
} // namespace tav::test
