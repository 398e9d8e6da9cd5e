/*
 * Asks the user for the parts of a list, table, frame set, META block, script or page and gathers
 * the answers into plain input structures; no HTML is written here. Each constructor names its
 * widgets, gives them starting values, adds the labelled rows to a form and finally hands that
 * form, both buttons and the address of HitOk to LayOutItemDialog. The input() methods then only
 * read the widgets, so they can be called repeatedly and give what the boxes hold at that moment.
 * The frames dialog also remembers the defaults it last wrote, to tell them from the user's own
 * entries.
 */
#include "platform/WizardDialogs.h"

#include "platform/HtmlItemDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace tav {

namespace {

// The text of the interface language.
QString Tr(int language, const char *french, const char *english)
{
    // Language 1 picks French and every other number English, so an unexpected setting still gives
    // readable text. The literals are decoded as UTF-8 because the French ones hold accented
    // letters.
    return QString::fromUtf8(language == 1 ? french : english);
}

QStringList Lines(const QPlainTextEdit &box)
{
    // Empty lines are kept, so an entry's index is its line number: "a", a blank line and "b" give
    // three entries. An empty box gives one empty string, not an empty list.
    return box.toPlainText().split(u'\n');
}

QString CellText(const QTableWidget &table, int row, int column)
{
    // A table widget has no item for a cell nobody has filled, so item() can return null; such a
    // cell counts as empty text.
    const QTableWidgetItem *item = table.item(row, column);
    return item ? item->text() : QString();
}

// Sets the object name, which findChild and style sheets go by; the user does not see it.
void Name(QWidget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
}

// A box that offers these values and takes any other typed in, the first value shown.
void OfferValues(QComboBox *box, const QStringList &values)
{
    box->setEditable(true);
    // Without this, pressing Enter would add the typed text to the drop-down list. The text itself
    // stays in the edit field, where currentText() finds it.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(values);
    // Callers put an empty string first when the field is to start blank.
    box->setCurrentIndex(0);
}

// The colour the settings give, else the page's usual one.
QString ColorOr(const QString &color, const char *usual)
{
    // Only an empty setting is replaced; any other text is passed on without a check that it is a
    // colour.
    return color.isEmpty() ? QLatin1String(usual) : color;
}

} // namespace

// ---- Lists ----------------------------------------------------------------------------------

frmWizList::frmWizList(QWidget *parent, int language, int listType, const QStringList &items)
    : QDialog(parent), Items(new QPlainTextEdit(this)), Definitions(new QPlainTextEdit(this)),
      Numbering(new QComboBox(this)), Start(new QSpinBox(this)), Compact(new QCheckBox(this)),
      cmdOk(new QPushButton(this)), cmdCancel(new QPushButton(this)), m_listType(listType)
{
    // The row is the list type minus one, and the tests on kind below use the same numbers: 1
    // numbered, 2 bulleted, 3 menu, 4 directory, 5 definitions. Reordering the rows would put the
    // wrong title on a dialog.
    static const char *const titles[][2] = {{"Liste numérotée", "Numbered List"},
                                            {"Liste à puces", "Bulleted List"},
                                            {"Liste de menu", "Menu List"},
                                            {"Liste de répertoires", "Directory List"},
                                            {"Liste de définitions", "Definition List"}};
    // A type outside 1 to 5 is shown as a bulleted list, which keeps the index kind - 1 within 0
    // to 4. For example 0 or 9 becomes 2 and reads titles[1]. m_listType still holds the number as
    // passed, and input() returns that one.
    const int kind = listType >= 1 && listType <= 5 ? listType : 2;
    setObjectName(QStringLiteral("frmWizList"));
    setWindowTitle(Tr(language, titles[kind - 1][0], titles[kind - 1][1]));
    Name(Items, "Items");
    Name(Definitions, "Definitions");
    Name(Numbering, "Numbering");
    Name(Start, "Start");
    Name(Compact, "Compact");
    // One item a line, the form Lines() takes apart again; an item that holds a line break itself
    // would come back as two.
    Items->setPlainText(items.join(u'\n'));
    // A spin box starts with the range 0 to 99 and clamps to it, so the wider range is needed
    // before negative or larger first numbers can be entered.
    Start->setRange(-9999, 9999);
    Start->setValue(1);
    Compact->setText(Tr(language, "Liste &compacte", "&Compact list"));
    // The first entry added becomes the current one: "1" for a numbered list, blank for a bulleted
    // one. The other kinds add nothing, so their currentText() stays empty.
    if (kind == 1)
        Numbering->addItems({QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("a"),
                             QStringLiteral("I"), QStringLiteral("i")});
    else if (kind == 2)
        Numbering->addItems({QString(), QStringLiteral("disc"), QStringLiteral("circle"),
                             QStringLiteral("square")});

    auto *form = new QFormLayout;
    form->addRow(kind == 5 ? Tr(language, "&Termes (un par ligne) :", "&Terms (one a line):")
                           : Tr(language, "&Eléments (un par ligne) :", "&Items (one a line):"),
                 Items);
    // Every widget is already a child of the dialog, so one that gets no row must be hidden;
    // otherwise it would appear on top of the others in the dialog's corner. The same holds for
    // Numbering and Start below.
    if (kind == 5)
        form->addRow(Tr(language, "&Définitions (une par ligne) :", "&Definitions (one a line):"),
                     Definitions);
    else
        Definitions->hide();
    if (kind == 1 || kind == 2)
        form->addRow(kind == 1 ? Tr(language, "&Numérotation :", "&Numbering:")
                               : Tr(language, "&Puce :", "&Bullet:"),
                     Numbering);
    else
        Numbering->hide();
    if (kind == 1)
        form->addRow(Tr(language, "&Premier numéro :", "&First number:"), Start);
    else
        Start->hide();
    form->addRow(QString(), Compact);
    LayOutItemDialog(*this, form, cmdOk, cmdCancel, &HitOk, language, WizardHelpTopic);
}

// Hidden boxes are read too and give their starting values. A menu list, for instance, reports an
// empty numbering, start 1 and a single empty definition line.
ListInput frmWizList::input() const
{
    ListInput in;
    in.listType = m_listType;
    in.items = Lines(*Items);
    in.definitions = Lines(*Definitions);
    in.numbering = Numbering->currentText();
    in.start = Start->value();
    in.compact = Compact->isChecked();
    // Terms and definitions pair up by line number. With one term and three definitions, two empty
    // terms are added. The reverse is not padded: with three terms and one definition, definitions
    // stays at one entry, so its index needs a bounds check.
    if (m_listType == 5) {
        // a term without a line of its own still keeps its definition
        while (in.items.size() < in.definitions.size())
            in.items << QString();
    }
    return in;
}

// ---- Tables ---------------------------------------------------------------------------------

frmWizTable::frmWizTable(QWidget *parent, int language, const QStringList &widths)
    : QDialog(parent), Rows(new QSpinBox(this)), Columns(new QSpinBox(this)),
      HeaderRow(new QCheckBox(this)), TableBorder(new QSpinBox(this)), Padding(new QSpinBox(this)),
      Spacing(new QSpinBox(this)), TableWidth(new QComboBox(this)), Caption(new QLineEdit(this)),
      Cells(new QTableWidget(this)), cmdOk(new QPushButton(this)), cmdCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmWizTable"));
    setWindowTitle(Tr(language, "Assistant Tableau", "Table Wizard"));
    Name(Rows, "Rows");
    Name(Columns, "Columns");
    Name(HeaderRow, "HeaderRow");
    Name(TableBorder, "TableBorder");
    Name(Padding, "Padding");
    Name(Spacing, "Spacing");
    Name(TableWidth, "TableWidth");
    Name(Caption, "Caption");
    Name(Cells, "Cells");
    Rows->setRange(1, 100);
    Rows->setValue(2);
    Columns->setRange(1, 30);
    Columns->setValue(2);
    HeaderRow->setText(Tr(language, "Première ligne en &en-têtes", "First row as &headers"));
    TableBorder->setRange(0, 20);
    TableBorder->setValue(1);
    Padding->setRange(0, 50);
    Padding->setValue(2);
    Spacing->setRange(0, 50);
    Spacing->setValue(2);
    // Blank comes first, so no width is set unless the user picks or types one; the widths passed
    // in follow "100%".
    OfferValues(TableWidth, QStringList{QString(), QStringLiteral("100%")} + widths);
    // The grid is sized by hand once because the spin boxes got their values before the
    // connections below existed, so no signal has reached it yet.
    Cells->setRowCount(Rows->value());
    Cells->setColumnCount(Columns->value());
    // From here on the grid follows the two spin boxes. Shrinking it deletes the cells cut off
    // together with their text; growing it again brings back empty cells.
    connect(Rows, &QSpinBox::valueChanged, Cells, &QTableWidget::setRowCount);
    connect(Columns, &QSpinBox::valueChanged, Cells, &QTableWidget::setColumnCount);

    auto *form = new QFormLayout;
    form->addRow(Tr(language, "&Lignes :", "&Rows:"), Rows);
    form->addRow(Tr(language, "&Colonnes :", "&Columns:"), Columns);
    form->addRow(QString(), HeaderRow);
    form->addRow(Tr(language, "&Bordure :", "&Border:"), TableBorder);
    form->addRow(Tr(language, "&Marge des cellules :", "Cell &padding:"), Padding);
    form->addRow(Tr(language, "&Espacement des cellules :", "Cell &spacing:"), Spacing);
    form->addRow(Tr(language, "La&rgeur :", "&Width:"), TableWidth);
    form->addRow(Tr(language, "L&égende :", "C&aption:"), Caption);
    form->addRow(Tr(language, "C&ontenu des cellules :", "Cell c&ontents:"), Cells);
    LayOutItemDialog(*this, form, cmdOk, cmdCancel, &HitOk, language, WizardHelpTopic);
}

TableInput frmWizTable::input() const
{
    TableInput in;
    in.rows = Rows->value();
    in.columns = Columns->value();
    in.headerRow = HeaderRow->isChecked();
    in.border = TableBorder->value();
    in.padding = Padding->value();
    in.spacing = Spacing->value();
    // The width can be typed freely, so blanks around it are dropped; the caption keeps its blanks
    // as typed.
    in.width = TableWidth->currentText().trimmed();
    in.caption = Caption->text();
    // Goes by the grid's own size, which the connections keep equal to Rows and Columns. Each row
    // therefore gets exactly in.columns entries, with empty strings for cells that were never
    // filled: a 2 by 3 table gives two lists of three.
    for (int r = 0; r < Cells->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < Cells->columnCount(); ++c)
            row << CellText(*Cells, r, c);
        in.cells << row;
    }
    return in;
}

// ---- Frames ---------------------------------------------------------------------------------

frmWizFrames::frmWizFrames(QWidget *parent, int language, const QStringList &addresses,
                           const QString &ownPage)
    : QDialog(parent), Layout(new QComboBox(this)), Frames(new QTableWidget(this)),
      FrameBorders(new QCheckBox(this)), NoFramesText(new QPlainTextEdit(this)),
      cmdOk(new QPushButton(this)), cmdCancel(new QPushButton(this)), Addresses(addresses),
      OwnPage(ownPage)
{
    setObjectName(QStringLiteral("frmWizFrames"));
    setWindowTitle(Tr(language, "Assistant Cadres", "Frames Maker"));
    Name(Layout, "Layout");
    Name(Frames, "Frames");
    Name(FrameBorders, "FrameBorders");
    Name(NoFramesText, "NoFramesText");
    // The shape goes in as the entry's data, so the code works with it in either language and
    // never has to compare the displayed name.
    for (const FramesLayout &layout : FramesLayouts())
        Layout->addItem(language == 1 ? layout.french : layout.english, layout.shape);
    // The columns must exist before fillFrames() runs, since an item set outside the grid is not
    // stored.
    Frames->setColumnCount(4);
    Frames->setHorizontalHeaderLabels(
        {Tr(language, "Nom", "Name"), Tr(language, "Source", "Source"),
         Tr(language, "Défilement", "Scrolling"), Tr(language, "Taille fixe", "No resize")});
    Frames->horizontalHeader()->setStretchLastSection(true);
    FrameBorders->setText(Tr(language, "&Bordures des cadres", "Frame &borders"));
    FrameBorders->setChecked(true);
    NoFramesText->setPlainText(Tr(language,
                                  "Ces pages utilisent des cadres, que votre navigateur "
                                  "n'affiche pas.",
                                  "These pages use frames, which your browser does not show."));
    // Connected only after the box is filled: adding the first layout already changes the current
    // index and would run fillFrames() on a table without columns. The direct call below then does
    // the first fill.
    connect(Layout, &QComboBox::currentIndexChanged, this, [this] { fillFrames(); });
    fillFrames();

    auto *form = new QFormLayout;
    form->addRow(Tr(language, "&Disposition :", "&Layout:"), Layout);
    form->addRow(Tr(language, "&Cadres :", "&Frames:"), Frames);
    form->addRow(QString(), FrameBorders);
    form->addRow(Tr(language, "&Sans cadres :", "&No frames:"), NoFramesText);
    LayOutItemDialog(*this, form, cmdOk, cmdCancel, &HitOk, language, WizardHelpTopic);
}

// Fits the table to the chosen layout and refreshes the names and sources the user has left alone.
// It runs once from the constructor and again on each change of layout, comparing the cells with
// m_defaults from the run before.
void frmWizFrames::fillFrames()
{
    const QString shape = Layout->currentData().toString();
    QStringList names;
    for (const FramesLayout &layout : FramesLayouts())
        if (layout.shape == shape)
            names = layout.names;
    // The shape decides the number of rows, not the length of names; a layout with fewer names
    // than frames is filled up below. Surplus rows are deleted with whatever the user typed in
    // them.
    const int count = FramesInShape(shape);
    Frames->setRowCount(count);
    QStringList defaults;
    for (int r = 0; r < count; ++r) {
        // A missing name is made from the row number counted from 1, so the third row becomes
        // "frame3".
        const QString name = names.value(r, QStringLiteral("frame%1").arg(r + 1));
        // Addresses are handed out by position, the first to the first frame. Once they run out,
        // the frame's name makes the source, such as "frame3.htm".
        QString source = Addresses.value(r, name + QStringLiteral(".htm"));
        // A frame that loaded the page holding the frame set would nest it in itself, so that
        // source is left blank. The address is not replaced by the next one, and the other rows
        // keep theirs.
        if (!OwnPage.isEmpty() && source.compare(OwnPage, Qt::CaseInsensitive) == 0)
            source.clear();
        // Two entries a row, name then source, so the default of a cell sits at 2 * r + column:
        // the source of the second row (r = 1) is entry 3.
        defaults << name << source;
        // a name or a source the user has not changed follows the layout
        for (const int column : {0, 1}) {
            const QString &value = column == 0 ? name : source;
            // A null cell belongs to a new row and simply gets the default. An existing one is
            // overwritten only if it still shows the old default: "frame1" follows the new layout,
            // "menu" typed over it stays. Typing exactly the default text counts as unchanged.
            QTableWidgetItem *cell = Frames->item(r, column);
            if (!cell)
                Frames->setItem(r, column, new QTableWidgetItem(value));
            else if (cell->text() == m_defaults.value(2 * r + column))
                cell->setText(value);
        }
        // Scrolling and the fixed size do not depend on the layout, so they are set only when a
        // row is new and the user's choice outlives a change of layout.
        if (!Frames->item(r, 2))
            Frames->setItem(r, 2, new QTableWidgetItem(QStringLiteral("auto")));
        if (!Frames->item(r, 3)) {
            auto *fixed = new QTableWidgetItem;
            // Left without the editable flag, so the cell can be ticked but no text typed into it.
            // The check box appears only because a check state is set next.
            fixed->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            fixed->setCheckState(Qt::Unchecked);
            Frames->setItem(r, 3, fixed);
        }
    }
    // Replaced only after the loop, which needs the old defaults for its comparison.
    m_defaults = defaults;
}

FramesInput frmWizFrames::input() const
{
    FramesInput in;
    in.shape = Layout->currentData().toString();
    in.border = FrameBorders->isChecked() ? 1 : 0;
    in.noFramesText = NoFramesText->toPlainText();
    // The rows come out in table order, with names and sources exactly as they stand in the cells,
    // so a source that was cleared for being the own page arrives empty.
    for (int r = 0; r < Frames->rowCount(); ++r) {
        FrameInput frame;
        frame.name = CellText(*Frames, r, 0);
        frame.source = CellText(*Frames, r, 1);
        frame.scrolling = CellText(*Frames, r, 2);
        const QTableWidgetItem *fixed = Frames->item(r, 3);
        frame.noResize = fixed && fixed->checkState() == Qt::Checked;
        in.frames << frame;
    }
    return in;
}

// ---- META -----------------------------------------------------------------------------------

frmWizMeta::frmWizMeta(QWidget *parent, int language, const MetaInput &defaults,
                       const QStringList &addresses)
    : QDialog(parent), Description(new QLineEdit(this)), Keywords(new QLineEdit(this)),
      Author(new QLineEdit(this)), EMail(new QLineEdit(this)), Generator(new QLineEdit(this)),
      CharacterSet(new QComboBox(this)), RefreshSeconds(new QSpinBox(this)),
      RefreshUrl(new QComboBox(this)), Robots(new QComboBox(this)), cmdOk(new QPushButton(this)),
      cmdCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmWizMeta"));
    setWindowTitle(Tr(language, "Assistant Meta", "Meta Wizard"));
    Name(Description, "Description");
    Name(Keywords, "Keywords");
    Name(Author, "Author");
    Name(EMail, "EMail");
    Name(Generator, "Generator");
    Name(CharacterSet, "CharacterSet");
    Name(RefreshSeconds, "RefreshSeconds");
    Name(RefreshUrl, "RefreshUrl");
    Name(Robots, "Robots");
    Description->setText(defaults.description);
    Keywords->setText(defaults.keywords);
    Author->setText(defaults.author);
    EMail->setText(defaults.email);
    Generator->setText(defaults.generator);
    // Shown for information only: input() returns the generator text that came in with defaults.
    Generator->setReadOnly(true);
    CharacterSet->setEditable(true);
    CharacterSet->addItems({QString(), QStringLiteral("iso-8859-1"), QStringLiteral("iso-8859-15"),
                            QStringLiteral("windows-1252"), QStringLiteral("utf-8")});
    // Must follow both calls above. An editable box takes text that is not in its list, and adding
    // the first entries would overwrite a text set earlier with the blank first one.
    CharacterSet->setCurrentText(defaults.characterSet);
    // Up to 86400 seconds, which is one day (24 * 60 * 60).
    RefreshSeconds->setRange(0, 86400);
    // At the minimum, 0, the box shows this word instead of the number; value() still returns 0,
    // so that is what stands for no refresh.
    RefreshSeconds->setSpecialValueText(Tr(language, "aucun", "none"));
    OfferValues(RefreshUrl, QStringList{QString()} + addresses);
    // This box is not editable, so the result is one of these five texts, blank at first.
    Robots->addItems({QString(), QStringLiteral("index,follow"), QStringLiteral("noindex,follow"),
                      QStringLiteral("index,nofollow"), QStringLiteral("noindex,nofollow")});

    auto *form = new QFormLayout;
    form->addRow(Tr(language, "&Description :", "&Description:"), Description);
    form->addRow(Tr(language, "&Mots-clés :", "&Keywords:"), Keywords);
    form->addRow(Tr(language, "&Auteur :", "&Author:"), Author);
    form->addRow(Tr(language, "&E-mail :", "&E-mail:"), EMail);
    form->addRow(Tr(language, "&Générateur :", "&Generator:"), Generator);
    form->addRow(Tr(language, "&Jeu de caractères :", "&Character set:"), CharacterSet);
    form->addRow(Tr(language, "&Rafraîchir après (s) :", "&Refresh after (s):"), RefreshSeconds);
    form->addRow(Tr(language, "&Vers l'adresse :", "To &address:"), RefreshUrl);
    form->addRow(Tr(language, "&Robots :", "R&obots:"), Robots);
    LayOutItemDialog(*this, form, cmdOk, cmdCancel, &HitOk, language, WizardHelpTopic);
}

// The texts are returned as typed, without trimming, including an address or character set that
// was not in its list.
MetaInput frmWizMeta::input() const
{
    MetaInput in;
    in.description = Description->text();
    in.keywords = Keywords->text();
    in.author = Author->text();
    in.email = EMail->text();
    in.generator = Generator->text();
    in.characterSet = CharacterSet->currentText();
    in.refreshSeconds = RefreshSeconds->value();
    in.refreshUrl = RefreshUrl->currentText();
    in.robots = Robots->currentText();
    return in;
}

// ---- Scripts --------------------------------------------------------------------------------

frmWizScript::frmWizScript(QWidget *parent, int language, const QStringList &addresses)
    : QDialog(parent), ScriptLanguage(new QComboBox(this)), SourceFile(new QComboBox(this)),
      Code(new QPlainTextEdit(this)), ForObject(new QLineEdit(this)), Event(new QComboBox(this)),
      InHead(new QCheckBox(this)), cmdOk(new QPushButton(this)), cmdCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmWizScript"));
    setWindowTitle(Tr(language, "Assistant Script", "Script Wizard"));
    Name(ScriptLanguage, "ScriptLanguage");
    Name(SourceFile, "SourceFile");
    Name(Code, "Code");
    Name(ForObject, "ForObject");
    Name(Event, "Event");
    Name(InHead, "InHead");
    ScriptLanguage->addItems(
        {QStringLiteral("JavaScript"), QStringLiteral("JScript"), QStringLiteral("VBScript")});
    // Only addresses ending in .js or .vbs, in upper or lower case, are offered after the blank
    // entry: "MENU.JS" is kept, "index.htm" is not. Another source can still be typed, as
    // OfferValues() makes the box editable.
    QStringList scripts{QString()};
    for (const QString &address : addresses) {
        if (address.endsWith(u".js", Qt::CaseInsensitive) ||
            address.endsWith(u".vbs", Qt::CaseInsensitive))
            scripts << address;
    }
    OfferValues(SourceFile, scripts);
    ForObject->setText(QStringLiteral("window"));
    // Editable, so an event outside this short list can be typed. The blank first entry means no
    // event is chosen at the start, although the object already says "window".
    Event->setEditable(true);
    Event->addItems({QString(), QStringLiteral("onload"), QStringLiteral("onunload"),
                     QStringLiteral("onclick"), QStringLiteral("onmouseover"),
                     QStringLiteral("onmouseout"), QStringLiteral("onfocus"),
                     QStringLiteral("onblur")});
    InHead->setText(Tr(language, "Dans l'en-tête (&HEAD) de la page", "In the page's &HEAD"));
    InHead->setChecked(true);

    auto *form = new QFormLayout;
    form->addRow(Tr(language, "&Langage :", "&Language:"), ScriptLanguage);
    form->addRow(Tr(language, "&Fichier source :", "Source &file:"), SourceFile);
    form->addRow(Tr(language, "&Code :", "&Code:"), Code);
    form->addRow(Tr(language, "&Objet :", "&Object:"), ForObject);
    form->addRow(Tr(language, "&Evénement :", "&Event:"), Event);
    form->addRow(QString(), InHead);
    LayOutItemDialog(*this, form, cmdOk, cmdCancel, &HitOk, language, WizardHelpTopic);
}

// Source and event lose the blanks around them, so an entry of blanks only counts as none. Code
// and object are passed on as typed, and a source and code may both be present.
ScriptInput frmWizScript::input() const
{
    ScriptInput in;
    in.language = ScriptLanguage->currentText();
    in.source = SourceFile->currentText().trimmed();
    in.code = Code->toPlainText();
    in.forObject = ForObject->text();
    in.event = Event->currentText().trimmed();
    in.inHead = InHead->isChecked();
    return in;
}

// ---- Home page ------------------------------------------------------------------------------

frmWizHomePage::frmWizHomePage(QWidget *parent, int language, const PageInput &defaults,
                               const QStringList &addresses, const QString &documentName)
    : QDialog(parent), Title(new QLineEdit(this)), Heading(new QLineEdit(this)),
      Subheading(new QLineEdit(this)), Text(new QPlainTextEdit(this)),
      BackColor(new QLineEdit(this)), TextColor(new QLineEdit(this)),
      LinkColor(new QLineEdit(this)), ActiveLinkColor(new QLineEdit(this)),
      VisitedLinkColor(new QLineEdit(this)), BackgroundImage(new QLineEdit(this)),
      Links(new QListWidget(this)), Author(new QLineEdit(this)), EMail(new QLineEdit(this)),
      DocumentName(new QLineEdit(this)), cmdOk(new QPushButton(this)),
      cmdCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmWizHomePage"));
    setWindowTitle(Tr(language, "Assistant Page d'Accueil", "Home Page Wizard"));
    Name(Title, "Title");
    Name(Heading, "Heading");
    Name(Subheading, "Subheading");
    Name(Text, "Text");
    Name(BackColor, "BackColor");
    Name(TextColor, "TextColor");
    Name(LinkColor, "LinkColor");
    Name(ActiveLinkColor, "ActiveLinkColor");
    Name(VisitedLinkColor, "VisitedLinkColor");
    Name(BackgroundImage, "BackgroundImage");
    Name(Links, "Links");
    Name(Author, "Author");
    Name(EMail, "EMail");
    Name(DocumentName, "DocumentName");
    const QString name = defaults.author.isEmpty() ? QString() : defaults.author;
    // With an author the title carries the name, as in "Home Page of " plus the author; without
    // one it is the general title.
    Title->setText(name.isEmpty() ? Tr(language, "Ma page d'accueil", "My Home Page")
                                  : Tr(language, "Page d'accueil de ", "Home Page of ") + name);
    // Copied once as a starting value; later edits of the title do not reach the heading.
    Heading->setText(Title->text());
    // The fallbacks act only here, on settings that are empty. A colour box the user clears
    // afterwards stays empty in input().
    BackColor->setText(ColorOr(defaults.colors.backColor, "#FFFFFF"));
    TextColor->setText(ColorOr(defaults.colors.textColor, "#000000"));
    LinkColor->setText(ColorOr(defaults.colors.linkColor, "#0000FF"));
    ActiveLinkColor->setText(ColorOr(defaults.colors.activeLinkColor, "#FF0000"));
    VisitedLinkColor->setText(ColorOr(defaults.colors.visitedLinkColor, "#800080"));
    BackgroundImage->setText(defaults.backgroundImage);
    for (const QString &address : addresses) {
        // Giving Links as the parent already appends the item to the list and makes the list its
        // owner, so no addItem call follows.
        auto *item = new QListWidgetItem(address, Links);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item shows a check box only once it has a check state, so setting it to unchecked is
        // not redundant. No link is added to the page unless the user ticks it.
        item->setCheckState(Qt::Unchecked);
    }
    Author->setText(defaults.author);
    EMail->setText(defaults.email);
    DocumentName->setText(documentName);
    // With the text selected, typing in the box replaces the suggested title at once.
    Title->selectAll();

    auto *form = new QFormLayout;
    form->addRow(Tr(language, "&Titre :", "&Title:"), Title);
    form->addRow(Tr(language, "Titre &principal :", "&Heading:"), Heading);
    form->addRow(Tr(language, "&Sous-titre :", "&Subheading:"), Subheading);
    form->addRow(Tr(language, "Te&xte de la page :", "Page te&xt:"), Text);
    form->addRow(Tr(language, "Couleur de &fond :", "&Background colour:"), BackColor);
    form->addRow(Tr(language, "Couleur du te&xte :", "Text co&lour:"), TextColor);
    form->addRow(Tr(language, "Couleur des &liens :", "L&inks colour:"), LinkColor);
    form->addRow(Tr(language, "Liens a&ctifs :", "A&ctive links colour:"), ActiveLinkColor);
    form->addRow(Tr(language, "Liens &visités :", "&Visited links colour:"), VisitedLinkColor);
    form->addRow(Tr(language, "&Image de fond :", "Background &image:"), BackgroundImage);
    form->addRow(Tr(language, "Liens à &ajouter :", "Links to &add:"), Links);
    form->addRow(Tr(language, "A&uteur :", "A&uthor:"), Author);
    form->addRow(Tr(language, "&E-mail :", "&E-mail:"), EMail);
    // Without a document name there is nothing to save under, so the box gets no row and is
    // hidden. input() does not return this name; it has to be read from DocumentName itself.
    if (documentName.isEmpty())
        DocumentName->hide();
    else
        form->addRow(Tr(language, "&Enregistrer sous :", "Save &as:"), DocumentName);
    LayOutItemDialog(*this, form, cmdOk, cmdCancel, &HitOk, language, WizardHelpTopic);
}

// Takes the caller's settings by value and overwrites what the dialog asks for; fields without a
// box here come back as they were passed in, and the caller's own copy is untouched.
PageInput frmWizHomePage::input(PageInput in) const
{
    in.homePage = true;
    in.title = Title->text();
    in.heading = Heading->text();
    in.subheading = Subheading->text();
    in.text = Text->toPlainText();
    // The values go in by position, so this order must match the order of the fields in the
    // colours structure; a swap would compile and mix up the colours.
    in.colors = {BackColor->text(), TextColor->text(), LinkColor->text(), ActiveLinkColor->text(),
                 VisitedLinkColor->text()};
    in.backgroundImage = BackgroundImage->text();
    in.author = Author->text();
    in.email = EMail->text();
    // Links passed in are dropped, so the result holds just the ticked ones, in list order.
    // Without this, calling input() on an earlier result would add them twice.
    in.links.clear();
    for (int i = 0; i < Links->count(); ++i) {
        const QListWidgetItem *item = Links->item(i);
        if (item->checkState() == Qt::Checked)
            in.links << PageLink{item->text(), QString()};
    }
    return in;
}

// ---- Minimal page ---------------------------------------------------------------------------

frmWizMinimalPage::frmWizMinimalPage(QWidget *parent, int language)
    : QDialog(parent), Title(new QLineEdit(this)), cmdOk(new QPushButton(this)),
      cmdCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmWizMinimalPage"));
    setWindowTitle(Tr(language, "Document Html Minimal", "Minimal Html Document"));
    Name(Title, "Title");
    Title->setText(Tr(language, "Sans titre", "Untitled"));
    // The suggested title is selected so that typing replaces it; if the user leaves it alone, it
    // stays as the page's title.
    Title->selectAll();
    auto *form = new QFormLayout;
    form->addRow(Tr(language, "&Titre de la page :", "Page &title:"), Title);
    LayOutItemDialog(*this, form, cmdOk, cmdCancel, &HitOk, language, WizardHelpTopic);
}

} // namespace tav
