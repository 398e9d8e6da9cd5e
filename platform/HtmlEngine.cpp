/*
 * Carries out the HTML commands: each one gathers values, usually in a dialog, and hands them with
 * an operation name to the insertion code of the base class. Commands with special needs build
 * their dialog here, read it back, remember addresses and names in history lists, and pass
 * ready-made markup pieces to InsertOperation. The simpler ones only forward their name to
 * InsertAsked. Values go to an operation by position, so the order in each list matters, and text
 * from the user is escaped before it gets there. A command stops without inserting when there is
 * no target text box for its dialog or when the dialog is not confirmed.
 */
#include "platform/HtmlEngine.h"

#include "platform/HtmlEngineShared.h"

#include "platform/frmHtmlAttributes.h"
#include "platform/frmHtmlCharacters.h"
#include "platform/frmHtmlImage.h"
#include "platform/frmHtmlMeta.h"
#include "platform/frmHtmlTable.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QUrl>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <algorithm>

namespace tav {

// The order matches ListNames in HtmlDialogFields.cpp, so an index from HtmlHistoryListNamed means
// the same list in both. A new list needs its entry at the same position in each array.
const std::array<const char *, HtmlHistoryListCount> HtmlHistoryListFiles = {
    "ActiveX CodeBase.Tav", "Applets CodeBase.Tav",
    "BackGround Image.Tav", "Base HRef.Tav",
    "BackGround Sound.Tav", "Ole Object.Tav",
    "Figure.Tav",           "Floating Frames.Tav",
    "Form Action.Tav",      "Form Error.Tav",
    "Form Name.Tav",        "Frames.Tav",
    "HyperLink.Tav",        "Image.Tav",
    "IsIndex.Tav",          "IsIndex Action.Tav",
    "LowSrc.Tav",           "Maps.Tav",
    "Meta Content.Tav",     "Meta Name.Tav",
    "DynSrc.Tav",           "Table Data.Tav",
    "Targets.Tav",          "Vrml.Tav",
};

HtmlEngine::HtmlEngine(QObject *parent) : ProjectInsertionEngine(QStringLiteral("html.tsv"), parent)
{
    // a field left empty in a dialog adds no attribute
    setEmptyAttributesLeftOut(true);
}

// Makes a text fit between double quotes: `Tom & "Jo"` becomes `Tom &amp; &quot;Jo&quot;`. Line
// breaks turn into spaces so that the attribute stays on one line. The text must be plain, since
// one that is already escaped would be escaped again and `&amp;` would become `&amp;amp;`.
QString HtmlEngine::AttributeValue(const QString &value)
{
    QString out = value.toHtmlEscaped(); // &, <, > and "
    out.replace(u'\n', u' ');
    return out;
}

// Escapes text that goes between tags, where quotes and ">" can stay as they are. The ampersand
// must be replaced first: `a<b` then gives `a&lt;b`, while the other order would turn the new
// `&lt;` into `&amp;lt;`.
QString HtmlEngine::ContentText(const QString &text)
{
    QString out = text;
    out.replace(u'&', QStringLiteral("&amp;"));
    out.replace(u'<', QStringLiteral("&lt;"));
    return out;
}

// Chooses between wrapping and replacing. No text, or a text equal to the selection, leaves the
// text argument out; any other text, an empty one included, is escaped and passed along. The
// values must already be escaped by the caller, as only the text is treated here.
void HtmlEngine::InsertWithText(const QString &operation, const OptionalText &text,
                                const QStringList &values)
{
    // the commands pass the selection itself, which then stays where it is
    if (text && *text != SelectedText())
        InsertOperation(operation, values, ContentText(*text));
    else
        InsertOperation(operation, values);
}

// `first` names the operation whose dialog is opened, `exact` the kind this command stands for.
// TagInputPassword with variant set asks through TagInputText but passes TagInputPassword as the
// exact kind; without variant an empty string is passed and the choice stays open.
void HtmlEngine::InsertInput(const QString &exact, const QString &first, bool variant)
{
    // the dialog of the menu item offers its kinds, or only the exact one
    InsertAsked(first, std::nullopt, variant ? exact : QString());
}

// A value given and not empty, as an attribute: ` name="value"`.
static QString OptionalAttribute(const char *name, const HtmlEngine::OptionalText &value)
{
    // Giving nothing back for a missing or empty value lets callers join several attributes
    // without testing each one.
    if (!value || value->isEmpty())
        return {};
    // The leading space belongs to the result, so pieces can be added straight after each other:
    // width and 50% give ` width="50%"`.
    return u' ' + QLatin1String(name) + QStringLiteral("=\"") + HtmlEngine::AttributeValue(*value) +
           u'"';
}

// Call this once all rows are added and preset, since finish() comes before the dialog is shown.
// The answer is read from HitOk, not from what exec() returns, and the fields can still be read
// afterwards because the caller owns the dialog.
bool Ask(frmHtmlAttributes &dialog)
{
    dialog.finish();
    dialog.exec();
    return dialog.HitOk;
}

// Gives null when there is no target text box, which every caller must test before adding rows.
// The titles are UTF-8 literals, hence fromUtf8 for the accented French ones; language 1 picks the
// French title and any other value the English one. The caller owns the dialog, so values have to
// be read before its pointer goes out of scope.
std::unique_ptr<frmHtmlAttributes> HtmlEngine::AttributeDialog(const char *english,
                                                               const char *french) const
{
    QPlainTextEdit *box = TargetTextBox();
    if (!box)
        return nullptr;
    return std::make_unique<frmHtmlAttributes>(
        box->window(), Language(),
        Language() == 1 ? QString::fromUtf8(french) : QString::fromUtf8(english));
}

void HtmlEngine::TagHyperlink(const OptionalText &address, const OptionalText &linkText)
{
    // The selection is taken before the dialog opens, so that the starting text and the later
    // comparison rest on the same value.
    const QString selection = SelectedText();
    const auto dialog = AttributeDialog("Hyperlink", "Lien hypertexte");
    if (!dialog)
        return;
    dialog->addAddress("href", QStringLiteral("&Address:"), QStringLiteral("&Adresse :"),
                      HistoryEntries(HtmlHistoryList::HyperLink), DefaultFolder(),
                      address.value_or(QString()));
    // the text row as it first shows: left so, the selection is wrapped as it stands
    const QString shown =
        dialog->addText("text", QStringLiteral("&Text:"), QStringLiteral("&Texte :"), {},
                        linkText.value_or(selection))
            ->currentText();
    // True only when the caller brought a text that differs from the selection. Such a text has to
    // be inserted even if the user leaves the row untouched, because wrapping would put the old
    // selection in the link instead.
    const bool givenText = linkText && *linkText != selection;
    dialog->addText("target", QStringLiteral("T&arget:"), QStringLiteral("&Cible :"),
                   HistoryEntries(HtmlHistoryList::Targets));
    dialog->addText("title", QStringLiteral("T&itle:"), QStringLiteral("T&itre :"));
    if (!Ask(*dialog))
        return;
    // The history keeps the address as it was entered, while the markup gets it through
    // PageReference. Saving the converted form would make the entry depend on the page it was used
    // in.
    const QString href = dialog->value("href");
    AddToHistory(HtmlHistoryList::HyperLink, href);
    AddToHistory(HtmlHistoryList::Targets, dialog->value("target"));
    // a text of its own takes the selection's place; the caret then waits after the link
    const QString text = dialog->field("text")->currentText();
    // With "Home" selected and the row left alone, text equals shown and the selection is wrapped.
    // Changing the row to "Start" makes wraps false, and the escaped "Start" is passed as the
    // text. Comparing with shown rather than with the selection matters when the field displays
    // the selection differently, for example without its line breaks.
    const bool wraps = !givenText && text == shown;
    // The second place is left empty on purpose: TagMailTo fills that one and leaves the first
    // empty. Dropping the empty string would move the attributes into the wrong place.
    InsertOperation(
        QStringLiteral("TagHyperlink"),
        {AttributeValue(PageReference(href)), QString(), dialog->attributes({"target", "title"})},
        wraps ? std::nullopt : std::optional<QString>(ContentText(text)));
}

// Works like TagHyperlink in deciding between wrapping the selection and inserting a text, but the
// address is a mailbox, so it is neither converted by PageReference nor kept in a history list.
void HtmlEngine::TagMailTo(const OptionalText &linkText, const OptionalText &address)
{
    const QString selection = SelectedText();
    const auto dialog = AttributeDialog("Mail To", "Adresse électronique");
    if (!dialog)
        return;
    dialog->addText("address", QStringLiteral("&Address:"), QStringLiteral("&Adresse :"), {},
                   address.value_or(QString()));
    // the text row as it first shows: left so, the selection is wrapped as it stands
    const QString shown =
        dialog->addText("text", QStringLiteral("&Text:"), QStringLiteral("&Texte :"), {},
                        linkText.value_or(selection))
            ->currentText();
    const bool givenText = linkText && *linkText != selection;
    dialog->addText("subject", QStringLiteral("&Subject:"), QStringLiteral("&Sujet :"));
    dialog->addText("title", QStringLiteral("T&itle:"), QStringLiteral("T&itre :"));
    if (!Ask(*dialog))
        return;
    QString mailbox = dialog->value("address");
    // The subject is percent-encoded before it joins the address, so its own characters cannot be
    // read as part of the query: "Q&A" becomes "?subject=Q%26A". The joined address is then
    // escaped as an attribute value below. An empty subject adds nothing at all, not even the
    // question mark.
    if (const QString subject = dialog->value("subject"); !subject.isEmpty())
        mailbox += QStringLiteral("?subject=") +
                   QString::fromLatin1(QUrl::toPercentEncoding(subject));
    const QString text = dialog->field("text")->currentText();
    const bool wraps = !givenText && text == shown;
    InsertOperation(QStringLiteral("TagMailTo"),
                    {QString(), AttributeValue(mailbox), dialog->attributes({"title"})},
                    wraps ? std::nullopt : std::optional<QString>(ContentText(text)));
}

// The dialog asks for the name only. The text given by the caller goes on to InsertWithText, which
// wraps the selection when both are the same.
void HtmlEngine::TagAnchorName(const OptionalText &t)
{
    const auto dialog = AttributeDialog("Anchor", "Signet");
    if (!dialog)
        return;
    dialog->addText("name", QStringLiteral("&Name:"), QStringLiteral("&Nom :"));
    if (!Ask(*dialog))
        return;
    InsertWithText(QStringLiteral("TagAnchorName"), t, {AttributeValue(dialog->value("name"))});
}

// Method 1 preselects post and any other value get. Encoding 2 preselects text/plain, the fourth
// choice, and any other value the empty first one. These are starting positions only; what the
// user leaves in the dialog is what gets inserted.
void HtmlEngine::TagForm(const OptionalText &action, int methodOption, int encodingOption)
{
    const auto dialog = AttributeDialog("Form", "Formulaire");
    if (!dialog)
        return;
    dialog->addAddress("action", QStringLiteral("&Action:"), QStringLiteral("&Action :"),
                      HistoryEntries(HtmlHistoryList::FormAction), DefaultFolder(),
                      action.value_or(QString()));
    dialog->addChoice("method", QStringLiteral("&Method:"), QStringLiteral("&Méthode :"),
                     {QStringLiteral("get"), QStringLiteral("post")})
        ->setCurrentIndex(methodOption == 1 ? 1 : 0);
    dialog->addChoice("enctype", QStringLiteral("&Encoding:"), QStringLiteral("&Codage :"),
                     {QString(), QStringLiteral("application/x-www-form-urlencoded"),
                      QStringLiteral("multipart/form-data"), QStringLiteral("text/plain")})
        ->setCurrentIndex(encodingOption == 2 ? 3 : 0);
    dialog->addText("name", QStringLiteral("&Name:"), QStringLiteral("&Nom :"),
                   HistoryEntries(HtmlHistoryList::FormName));
    dialog->addText("target", QStringLiteral("T&arget:"), QStringLiteral("&Cible :"),
                   HistoryEntries(HtmlHistoryList::Targets));
    if (!Ask(*dialog))
        return;
    AddToHistory(HtmlHistoryList::FormAction, dialog->value("action"));
    AddToHistory(HtmlHistoryList::FormName, dialog->value("name"));
    AddToHistory(HtmlHistoryList::Targets, dialog->value("target"));
    // Action and method have places of their own, and the three other rows go together into the
    // third. A row added to the dialog reaches the markup only if its name is listed here.
    InsertOperation(QStringLiteral("TagForm"),
                    {AttributeValue(dialog->value("action")), dialog->value("method"),
                     dialog->attributes({"enctype", "name", "target"})});
}

// Uses a dialog class of its own, so the target box is tested here instead of in AttributeDialog.
void HtmlEngine::TagMeta(const OptionalText &name, const OptionalText &content)
{
    QPlainTextEdit *box = TargetTextBox();
    if (!box)
        return;
    frmHtmlMeta dialog(box->window(), Language());
    // The items go in before the text is set, because filling an empty combo box makes its first
    // item current. In the other order an old history entry could show in place of the caller's
    // value.
    dialog.MetaName->addItems(HistoryEntries(HtmlHistoryList::MetaName));
    dialog.MetaName->setCurrentText(name.value_or(QString()));
    dialog.MetaContent->addItems(HistoryEntries(HtmlHistoryList::MetaContent));
    dialog.MetaContent->setCurrentText(content.value_or(QString()));
    dialog.exec();
    if (!dialog.HitOk)
        return;
    // Trimming comes before both the history and the markup, so the two agree and a value of
    // blanks counts as empty.
    const QString chosenName = dialog.MetaName->currentText().trimmed();
    const QString chosenContent = dialog.MetaContent->currentText().trimmed();
    AddToHistory(HtmlHistoryList::MetaName, chosenName);
    AddToHistory(HtmlHistoryList::MetaContent, chosenContent);
    // The kind decides which attribute carries the chosen name: with the second entry picked,
    // refresh gives ` http-equiv="refresh"`. An empty name drops the whole attribute, while the
    // content is passed in any case.
    const char *kind = dialog.MetaKind->currentIndex() == 1 ? "http-equiv" : "name";
    InsertOperation(QStringLiteral("TagMeta"),
                    {OptionalAttribute(kind, chosenName), AttributeValue(chosenContent)});
}

// The values passed in only fill the dialog at the start. The last three parameters have no name
// and are ignored; they are part of the signature alone.
void HtmlEngine::TagBody(const OptionalText &backColor, const OptionalText &textColor,
                         const OptionalText &linkColor, const OptionalText &activeLinkColor,
                         const OptionalText &visitedLinkColor, const OptionalText &background,
                         const OptionalText &watermark, const OptionalText &, const OptionalText &,
                         const OptionalText &)
{
    const auto dialog = AttributeDialog("Body", "Corps");
    if (!dialog)
        return;
    // The literals come in as UTF-8 bytes, so both captions are converted here, which the accents
    // in the French ones need. A missing colour starts as an empty field.
    auto colour = [&](const char *name, const char *english, const char *french,
                      const OptionalText &initial) {
        dialog->addColour(name, QString::fromUtf8(english), QString::fromUtf8(french),
                         initial.value_or(QString()));
    };
    colour("bgcolor", "&Background colour:", "Couleur du &fond :", backColor);
    colour("text", "&Text colour:", "Couleur du &texte :", textColor);
    colour("link", "&Link colour:", "Couleur des &liens :", linkColor);
    colour("alink", "&Active link colour:", "Couleur des liens &actifs :", activeLinkColor);
    colour("vlink", "&Visited link colour:", "Couleur des liens &visités :", visitedLinkColor);
    dialog->addFile("background", QStringLiteral("Background &image:"),
                   QStringLiteral("&Image de fond :"),
                   HistoryEntries(HtmlHistoryList::BackGroundImage), DefaultFolder(),
                   QStringLiteral("Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png"))
        ->setCurrentText(background.value_or(QString()));
    // Only the text "1", blanks around it allowed, preselects "fixed"; a missing watermark or any
    // other text leaves the choice empty.
    const bool still = watermark && watermark->trimmed() == u"1";
    dialog->addChoice("bgproperties", QStringLiteral("Background &scrolls:"),
                     QStringLiteral("Le fond &défile :"), {QString(), QStringLiteral("fixed")})
        ->setCurrentIndex(still ? 1 : 0);
    if (!Ask(*dialog))
        return;
    // The order counts: the picture is first remembered as entered, then its field is overwritten
    // with the page reference. attributes() below collects the rows from the dialog, so the
    // changed field is what brings the converted address into the markup.
    const QString picture = dialog->value("background");
    AddToHistory(HtmlHistoryList::BackGroundImage, picture);
    dialog->field("background")->setCurrentText(PageReference(picture));
    if (picture.isEmpty())
        dialog->field("bgproperties")->setCurrentIndex(0); // nothing to hold still
    InsertOperation(QStringLiteral("TagBody"), {dialog->attributes()});
}

// The rows that most embedded things share.
static void AddSize(frmHtmlAttributes &dialog)
{
    dialog.addText("width", QStringLiteral("&Width:"), QStringLiteral("&Largeur :"));
    dialog.addText("height", QStringLiteral("&Height:"), QStringLiteral("&Hauteur :"));
}

// Shared by TagFrame and TagFloatingFrame, which both have to list scrolling and frameborder when
// they collect their attributes. The empty first entry of each choice stands for leaving the
// matter to the browser.
static void AddFrameLook(frmHtmlAttributes &dialog)
{
    dialog.addChoice("scrolling", QStringLiteral("&Scrolling:"), QStringLiteral("&Défilement :"),
                     {QString(), QStringLiteral("auto"), QStringLiteral("yes"),
                      QStringLiteral("no")});
    dialog.addChoice("frameborder", QStringLiteral("&Frame border:"),
                     QStringLiteral("&Bordure :"),
                     {QString(), QStringLiteral("1"), QStringLiteral("0")});
}

// Starts with two equal columns and no rows, so confirming the dialog unchanged makes two frames
// side by side.
void HtmlEngine::TagFrameSet()
{
    const auto dialog = AttributeDialog("Frame Set", "Multi-fenêtrage");
    if (!dialog)
        return;
    dialog->addText("rows", QStringLiteral("&Rows:"), QStringLiteral("&Lignes :"));
    dialog->addText("cols", QStringLiteral("&Columns:"), QStringLiteral("&Colonnes :"), {},
                   QStringLiteral("50%,50%"));
    dialog->addChoice("frameborder", QStringLiteral("&Frame border:"),
                     QStringLiteral("&Bordure :"),
                     {QString(), QStringLiteral("1"), QStringLiteral("0")});
    if (!Ask(*dialog))
        return;
    // one frame per place the rows and columns make
    auto places = [&](const char *name) {
        const QString sizes = dialog->value(name);
        // Sizes are separated by commas, so "50%,50%" has one comma and makes two places. An empty
        // field still counts as one, or the product below would be zero.
        return sizes.isEmpty() ? 1 : int(sizes.count(u',')) + 1;
    };
    // Three rows and two columns make 3 * 2 = 6 frames, of which five are added as extra lines,
    // since the first is left to the operation itself. The limit of 64 keeps a long list of sizes
    // from flooding the page; the sizes themselves are written as entered.
    const int frames = std::min(places("rows") * places("cols"), 64);
    InsertOperation(QStringLiteral("TagFrameSet"),
                    {dialog->attributes(),
                     QStringLiteral("\n  <frame src=\"\" name=\"\">").repeated(frames - 1)});
}

// The name is offered from, and saved to, the Targets list, because the name of a frame is what
// the target of a link refers to. A frame named here can then be picked in TagHyperlink or
// TagForm.
void HtmlEngine::TagFrame()
{
    const auto dialog = AttributeDialog("Frame", "Fenêtre");
    if (!dialog)
        return;
    dialog->addFile("src", QStringLiteral("&Source:"), QStringLiteral("&Source :"),
                   HistoryEntries(HtmlHistoryList::Frames), DefaultFolder(),
                   QStringLiteral("Pages (*.htm;*.html)|*.htm;*.html"));
    dialog->addText("name", QStringLiteral("&Name:"), QStringLiteral("&Nom :"),
                   HistoryEntries(HtmlHistoryList::Targets));
    AddFrameLook(*dialog);
    if (!Ask(*dialog))
        return;
    const QString source = dialog->value("src");
    AddToHistory(HtmlHistoryList::Frames, source);
    AddToHistory(HtmlHistoryList::Targets, dialog->value("name"));
    InsertOperation(QStringLiteral("TagFrame"),
                    {AttributeValue(PageReference(source)),
                     dialog->attributes({"name", "scrolling", "frameborder"})});
}

// Differs from TagFrame in its size rows and in the history list for its source. The names given
// to attributes() must cover the rows added by AddSize and AddFrameLook as well as the frame's own
// name.
void HtmlEngine::TagFloatingFrame()
{
    const auto dialog = AttributeDialog("Floating Frame", "Fenêtre flottante");
    if (!dialog)
        return;
    dialog->addFile("src", QStringLiteral("&Source:"), QStringLiteral("&Source :"),
                   HistoryEntries(HtmlHistoryList::FloatingFrames), DefaultFolder(),
                   QStringLiteral("Pages (*.htm;*.html)|*.htm;*.html"));
    dialog->addText("name", QStringLiteral("&Name:"), QStringLiteral("&Nom :"),
                   HistoryEntries(HtmlHistoryList::Targets));
    AddSize(*dialog);
    AddFrameLook(*dialog);
    if (!Ask(*dialog))
        return;
    const QString source = dialog->value("src");
    AddToHistory(HtmlHistoryList::FloatingFrames, source);
    AddToHistory(HtmlHistoryList::Targets, dialog->value("name"));
    InsertOperation(QStringLiteral("TagFloatingFrame"),
                    {AttributeValue(PageReference(source)),
                     dialog->attributes({"name", "width", "height", "scrolling", "frameborder"})});
}

// The class goes alone into the first place. The code base is remembered and inserted as entered,
// without PageReference.
void HtmlEngine::TagObject()
{
    const auto dialog = AttributeDialog("ActiveX Object", "Objet ActiveX");
    if (!dialog)
        return;
    dialog->addText("classid", QStringLiteral("&Class:"), QStringLiteral("&Classe :"));
    dialog->addAddress("codebase", QStringLiteral("C&ode base:"), QStringLiteral("C&ode :"),
                      HistoryEntries(HtmlHistoryList::ActiveXCodeBase), DefaultFolder());
    dialog->addText("id", QStringLiteral("&Id:"), QStringLiteral("&Identifiant :"));
    AddSize(*dialog);
    if (!Ask(*dialog))
        return;
    AddToHistory(HtmlHistoryList::ActiveXCodeBase, dialog->value("codebase"));
    InsertOperation(QStringLiteral("TagObject"),
                    {AttributeValue(dialog->value("classid")),
                     dialog->attributes({"codebase", "id", "width", "height"})});
}

// The code field is a file picker, but only the last part of the path is used:
// "/site/classes/Clock.class" gives "Clock.class". The folder has to be given separately in the
// code base row, which is why no history is kept for the class.
void HtmlEngine::TagApplet()
{
    const auto dialog = AttributeDialog("Applet", "Applet");
    if (!dialog)
        return;
    dialog->addFile("code", QStringLiteral("&Class:"), QStringLiteral("&Classe :"), {},
                   DefaultFolder(), QStringLiteral("Applets (*.class)|*.class"));
    dialog->addAddress("codebase", QStringLiteral("C&ode base:"), QStringLiteral("C&ode :"),
                      HistoryEntries(HtmlHistoryList::AppletsCodeBase), DefaultFolder());
    dialog->addText("name", QStringLiteral("&Name:"), QStringLiteral("&Nom :"));
    dialog->addText("alt", QStringLiteral("&Alternative text:"),
                   QStringLiteral("&Texte de remplacement :"));
    AddSize(*dialog);
    if (!Ask(*dialog))
        return;
    AddToHistory(HtmlHistoryList::AppletsCodeBase, dialog->value("codebase"));
    // the class is named from the code base, not from the page
    InsertOperation(QStringLiteral("TagApplet"),
                    {AttributeValue(QFileInfo(dialog->value("code")).fileName()),
                     dialog->attributes({"codebase", "name", "alt", "width", "height"})});
}

// The empty filter is passed because the embedded file can be of any type, unlike the sound, video
// and picture rows elsewhere.
void HtmlEngine::TagEmbed()
{
    const auto dialog = AttributeDialog("OLE Object", "Objet OLE");
    if (!dialog)
        return;
    dialog->addFile("src", QStringLiteral("&Source:"), QStringLiteral("&Source :"),
                   HistoryEntries(HtmlHistoryList::OleObject), DefaultFolder(), QString());
    AddSize(*dialog);
    if (!Ask(*dialog))
        return;
    const QString source = dialog->value("src");
    AddToHistory(HtmlHistoryList::OleObject, source);
    InsertOperation(QStringLiteral("TagEmbed"), {AttributeValue(PageReference(source)),
                                                 dialog->attributes({"width", "height"})});
}

// A PARAM of an object or an applet: its name and value.
void HtmlEngine::InsertParam(const QString &operation, const OptionalText &t)
{
    // Serves both TagObjectParam and TagAppletParam, which differ only in the operation they name.
    // Name and value each have their own place and are escaped one by one.
    const auto dialog = AttributeDialog("Parameter", "Paramètre");
    if (!dialog)
        return;
    dialog->addText("name", QStringLiteral("&Name:"), QStringLiteral("&Nom :"));
    dialog->addText("value", QStringLiteral("&Value:"), QStringLiteral("&Valeur :"));
    if (!Ask(*dialog))
        return;
    InsertWithText(operation, t,
                   {AttributeValue(dialog->value("name")), AttributeValue(dialog->value("value"))});
}

void HtmlEngine::TagObjectParam(const OptionalText &t)
{
    InsertParam(QStringLiteral("TagObjectParam"), t);
}

void HtmlEngine::TagAppletParam(const OptionalText &t)
{
    InsertParam(QStringLiteral("TagAppletParam"), t);
}

// Asks for a video and for a picture beside it, each with its own history list. The second place
// is put together by hand: the picture only if one was given, then alt in any case, then loop and
// start. With a.gif and no alternative text it begins ` src="a.gif" alt=""`.
void HtmlEngine::TagAviVideo()
{
    const auto dialog = AttributeDialog("Inline Video", "Vidéo");
    if (!dialog)
        return;
    dialog->addFile("dynsrc", QStringLiteral("&Video:"), QStringLiteral("&Vidéo :"),
                   HistoryEntries(HtmlHistoryList::DynSrc), DefaultFolder(),
                   QStringLiteral("Videos (*.avi)|*.avi"));
    dialog->addFile("src", QStringLiteral("&Picture:"), QStringLiteral("&Image :"),
                   HistoryEntries(HtmlHistoryList::Image), DefaultFolder(),
                   QStringLiteral("Images (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png"));
    dialog->addText("alt", QStringLiteral("&Alternative text:"),
                   QStringLiteral("&Texte de remplacement :"));
    dialog->addText("loop", QStringLiteral("&Loop:"), QStringLiteral("&Répétitions :"),
                   {QStringLiteral("1"), QStringLiteral("infinite")}, QStringLiteral("1"));
    dialog->addChoice("start", QStringLiteral("S&tart:"), QStringLiteral("&Démarrage :"),
                     {QString(), QStringLiteral("fileopen"), QStringLiteral("mouseover")});
    if (!Ask(*dialog))
        return;
    const QString video = dialog->value("dynsrc");
    const QString picture = dialog->value("src");
    AddToHistory(HtmlHistoryList::DynSrc, video);
    AddToHistory(HtmlHistoryList::Image, picture);
    // alt stays even empty: it tells that the picture says nothing
    InsertOperation(QStringLiteral("TagAviVideo"),
                    {AttributeValue(PageReference(video)),
                     OptionalAttribute("src", PageReference(picture)) +
                         QStringLiteral(" alt=\"") + AttributeValue(dialog->value("alt")) +
                         u'"' + dialog->attributes({"loop", "start"})});
}

// The loop row can be typed in or picked from its two suggestions, and starts at 1.
void HtmlEngine::TagBgSound()
{
    const auto dialog = AttributeDialog("Background Sound", "Son en arrière-plan");
    if (!dialog)
        return;
    dialog->addFile("src", QStringLiteral("&Sound:"), QStringLiteral("&Son :"),
                   HistoryEntries(HtmlHistoryList::BackGroundSound), DefaultFolder(),
                   QStringLiteral("Sons (*.wav;*.mid;*.au)|*.wav;*.mid;*.au"));
    dialog->addText("loop", QStringLiteral("&Loop:"), QStringLiteral("&Répétitions :"),
                   {QStringLiteral("1"), QStringLiteral("infinite")}, QStringLiteral("1"));
    if (!Ask(*dialog))
        return;
    const QString sound = dialog->value("src");
    AddToHistory(HtmlHistoryList::BackGroundSound, sound);
    InsertOperation(QStringLiteral("TagBgSound"),
                    {AttributeValue(PageReference(sound)), dialog->attributes({"loop"})});
}

// Behaviour and direction have no empty entry, unlike most choices here, so one of the listed
// values is what the user picks from. All rows go into a single place, so a row added here needs
// no further change below.
void HtmlEngine::TagMarquee(const OptionalText &t)
{
    const auto dialog = AttributeDialog("Scrolling Text", "Texte animé");
    if (!dialog)
        return;
    dialog->addChoice("behavior", QStringLiteral("&Behaviour:"),
                     QStringLiteral("&Comportement :"),
                     {QStringLiteral("scroll"), QStringLiteral("slide"),
                      QStringLiteral("alternate")});
    dialog->addChoice("direction", QStringLiteral("&Direction:"), QStringLiteral("&Direction :"),
                     {QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("up"),
                      QStringLiteral("down")});
    dialog->addText("loop", QStringLiteral("&Loop:"), QStringLiteral("&Répétitions :"),
                   {QStringLiteral("infinite")});
    dialog->addText("scrollamount", QStringLiteral("&Speed:"), QStringLiteral("&Vitesse :"));
    dialog->addColour("bgcolor", QStringLiteral("Back&ground colour:"),
                     QStringLiteral("Couleur du &fond :"));
    if (!Ask(*dialog))
        return;
    InsertWithText(QStringLiteral("TagMarquee"), t, {dialog->attributes()});
}

// The address is inserted as entered, without PageReference: it is the one against which the other
// relative addresses of the page are resolved, so it should not itself be made relative to the
// page.
void HtmlEngine::TagBase(const OptionalText &address)
{
    const auto dialog = AttributeDialog("Base", "Base");
    if (!dialog)
        return;
    dialog->addAddress("href", QStringLiteral("&Address:"), QStringLiteral("&Adresse :"),
                      HistoryEntries(HtmlHistoryList::BaseHRef), DefaultFolder(),
                      address.value_or(QString()));
    dialog->addText("target", QStringLiteral("T&arget:"), QStringLiteral("&Cible :"),
                   HistoryEntries(HtmlHistoryList::Targets));
    if (!Ask(*dialog))
        return;
    AddToHistory(HtmlHistoryList::BaseHRef, dialog->value("href"));
    AddToHistory(HtmlHistoryList::Targets, dialog->value("target"));
    InsertOperation(QStringLiteral("TagBase"),
                    {AttributeValue(dialog->value("href")), dialog->attributes({"target"})});
}

// The address passed in fills the action row, not the prompt. The two rows have separate history
// lists, and only the prompt gets a place of its own.
void HtmlEngine::TagIsIndex(const OptionalText &address)
{
    const auto dialog = AttributeDialog("Is Index", "Indexation");
    if (!dialog)
        return;
    dialog->addText("prompt", QStringLiteral("&Prompt:"), QStringLiteral("&Invite :"),
                   HistoryEntries(HtmlHistoryList::IsIndex));
    dialog->addAddress("action", QStringLiteral("&Action:"), QStringLiteral("&Action :"),
                      HistoryEntries(HtmlHistoryList::IsIndexAction), DefaultFolder(),
                      address.value_or(QString()));
    if (!Ask(*dialog))
        return;
    AddToHistory(HtmlHistoryList::IsIndex, dialog->value("prompt"));
    AddToHistory(HtmlHistoryList::IsIndexAction, dialog->value("action"));
    InsertOperation(QStringLiteral("TagIsIndex"),
                    {AttributeValue(dialog->value("prompt")), dialog->attributes({"action"})});
}

void HtmlEngine::TagLink(const OptionalText &address)
{
    // Tells whether the caller passed the selection itself as the address. An empty address is
    // ruled out first, since it would equal an empty selection and count as a match.
    const bool fromSelection = address && !address->isEmpty() && *address == SelectedText();
    const auto dialog = AttributeDialog("Link", "Lien");
    if (!dialog)
        return;
    dialog->addText("rel", QStringLiteral("&Relation:"), QStringLiteral("&Relation :"),
                   {QStringLiteral("stylesheet"), QStringLiteral("alternate"),
                    QStringLiteral("start"), QStringLiteral("prev"), QStringLiteral("next"),
                    QStringLiteral("contents"), QStringLiteral("index"), QStringLiteral("help"),
                    QStringLiteral("copyright")});
    dialog->addAddress("href", QStringLiteral("&Address:"), QStringLiteral("&Adresse :"),
                      HistoryEntries(HtmlHistoryList::HyperLink), DefaultFolder(),
                      address.value_or(QString()));
    dialog->addText("type", QStringLiteral("&Type:"), QStringLiteral("&Type :"),
                   {QStringLiteral("text/css")});
    dialog->addText("title", QStringLiteral("T&itle:"), QStringLiteral("T&itre :"));
    if (!Ask(*dialog))
        return;
    const QString href = dialog->value("href");
    AddToHistory(HtmlHistoryList::HyperLink, href);
    // A link element wraps no text. When the address came from the selection, the empty string is
    // passed as a text to take its place, so the address does not stay behind in the page;
    // std::nullopt passes no text at all. With "site.css" selected and handed in, it ends up in
    // href only.
    InsertOperation(QStringLiteral("TagLink"),
                    {AttributeValue(PageReference(href)), AttributeValue(dialog->value("rel")),
                     dialog->attributes({"type", "title"})},
                    fromSelection ? std::optional<QString>(QString()) : std::nullopt);
}

// The picker reports through the result of exec(), unlike the dialogs with HitOk. Closing it with
// no entity chosen inserts nothing. The entity goes in unescaped, because escaping would turn its
// ampersand into `&amp;` and show the code instead of the character.
void HtmlEngine::HtmlCharacters()
{
    QPlainTextEdit *box = TargetTextBox();
    if (!box)
        return;
    frmHtmlCharacters picker(box->window(), Language(), FontName());
    if (picker.exec() != QDialog::Accepted || picker.ChosenEntity().isEmpty())
        return;
    InsertOperation(QStringLiteral("HtmlCharacters"), {picker.ChosenEntity()});
}

// The rows of FONT and BASEFONT.
static void AddFontRows(frmHtmlAttributes &dialog, const QString &face)
{
    // The row can be typed in, so other relative sizes than +1 and -1 are possible. It starts at
    // 3, which is the default size of HTML text.
    dialog.addText("size", QStringLiteral("&Size:"), QStringLiteral("&Taille :"),
                   {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                    QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                    QStringLiteral("7"), QStringLiteral("+1"), QStringLiteral("-1")},
                   QStringLiteral("3"));
    dialog.addColour("color", QStringLiteral("&Colour:"), QStringLiteral("&Couleur :"));
    // Without a font name the list of suggestions is left empty, rather than holding one blank
    // entry.
    dialog.addText("face", QStringLiteral("&Face:"), QStringLiteral("&Police :"),
                   face.isEmpty() ? QStringList() : QStringList{face});
}

// Shares its rows with TagBaseFont; only the title and the operation differ. All rows go into one
// place, so a change in AddFontRows reaches both commands.
void HtmlEngine::TagFont()
{
    const auto dialog = AttributeDialog("Font", "Police");
    if (!dialog)
        return;
    AddFontRows(*dialog, FontName());
    if (!Ask(*dialog))
        return;
    InsertOperation(QStringLiteral("TagFont"), {dialog->attributes()});
}

void HtmlEngine::TagBaseFont()
{
    const auto dialog = AttributeDialog("Base Font", "Police de base");
    if (!dialog)
        return;
    AddFontRows(*dialog, FontName());
    if (!Ask(*dialog))
        return;
    InsertOperation(QStringLiteral("TagBaseFont"), {dialog->attributes()});
}

// Rows and columns shape the markup and are not attributes, so only align is collected by name.
// Calling attributes() for all rows would write the two counts into the tag.
void HtmlEngine::MathArray()
{
    const auto dialog = AttributeDialog("Array", "Matrice");
    if (!dialog)
        return;
    dialog->addText("rows", QStringLiteral("&Rows:"), QStringLiteral("&Lignes :"), {},
                   QStringLiteral("1"));
    dialog->addText("columns", QStringLiteral("&Columns:"), QStringLiteral("&Colonnes :"), {},
                   QStringLiteral("2"));
    dialog->addChoice("align", QStringLiteral("&Alignment:"), QStringLiteral("&Alignement :"),
                     {QString(), QStringLiteral("top"), QStringLiteral("middle"),
                      QStringLiteral("bottom")});
    if (!Ask(*dialog))
        return;
    auto count = [&](const char *name) {
        // Text that is not a number reads as 0 and becomes 1, and 250 becomes 99, so the array has
        // at least one item and stays at a reasonable size.
        return std::clamp(dialog->value(name).toInt(), 1, 99);
    };
    const int columns = count("columns");
    // The operation already holds the first item of the first row. For 2 rows and 3 columns, two
    // items complete that row, and one full row of three follows, which makes six in all.
    const QString item = QStringLiteral("<item></item>");
    const QString row = QStringLiteral("\n  <row>") + item.repeated(columns) +
                        QStringLiteral("</row>");
    InsertOperation(QStringLiteral("MathArray"), {dialog->attributes({"align"}),
                                                  item.repeated(columns - 1),
                                                  row.repeated(count("rows") - 1)});
}

// ABOVE and BELOW: the symbol stretched over or under the formula.
void HtmlEngine::InsertStretched(const QString &operation, const char *english,
                                 const char *french)
{
    // MathAbove and MathBelow come here with their own titles and operation names. The empty first
    // symbol lets the user leave the attribute out.
    const auto dialog = AttributeDialog(english, french);
    if (!dialog)
        return;
    dialog->addChoice("sym", QStringLiteral("&Symbol:"), QStringLiteral("&Symbole :"),
                     {QString(), QStringLiteral("line"), QStringLiteral("cub"),
                      QStringLiteral("larr"), QStringLiteral("rarr"), QStringLiteral("hat"),
                      QStringLiteral("tilde")});
    if (!Ask(*dialog))
        return;
    InsertOperation(operation, {dialog->attributes()});
}

void HtmlEngine::MathAbove()
{
    InsertStretched(QStringLiteral("MathAbove"), "Above", "Au-dessus");
}

void HtmlEngine::MathBelow()
{
    InsertStretched(QStringLiteral("MathBelow"), "Below", "Au-dessous");
}

// The two spans are typed freely and, like the alignment, go together into the operation's single
// place.
void HtmlEngine::MathItem()
{
    const auto dialog = AttributeDialog("Item", "Elément");
    if (!dialog)
        return;
    dialog->addChoice("align", QStringLiteral("&Alignment:"), QStringLiteral("&Alignement :"),
                     {QString(), QStringLiteral("left"), QStringLiteral("center"),
                      QStringLiteral("right")});
    dialog->addText("colspan", QStringLiteral("&Columns spanned:"),
                   QStringLiteral("&Colonnes couvertes :"));
    dialog->addText("rowspan", QStringLiteral("&Rows spanned:"),
                   QStringLiteral("&Lignes couvertes :"));
    if (!Ask(*dialog))
        return;
    InsertOperation(QStringLiteral("MathItem"), {dialog->attributes()});
}

// Gives an empty list when no load function is set or the list has no path, so commands work the
// same without a history. The list is loaded anew at each call, which lets a dialog show what an
// earlier one has just saved.
QStringList HtmlEngine::HistoryEntries(HtmlHistoryList list) const
{
    const QString path = HistoryListPath(list);
    return m_history.load && !path.isEmpty() ? m_history.load(path) : QStringList();
}

// Puts a new value at the front and saves the whole list: adding c to b, a gives c, b, a. A value
// already there keeps its position and nothing is written. Empty values are dropped here, so
// callers can pass optional fields without testing them.
void HtmlEngine::AddToHistory(HtmlHistoryList list, const QString &value)
{
    const QString path = HistoryListPath(list);
    if (value.isEmpty() || !m_history.save || path.isEmpty())
        return;
    // The entries are loaded again rather than taken from the dialog, since the same list may have
    // been changed by the value saved just before.
    QStringList entries = HistoryEntries(list);
    if (entries.contains(value))
        return;
    entries.prepend(value);
    m_history.save(path, entries);
}

// Uses its own dialog class and builds the rows and cells as text before inserting.
void HtmlEngine::TagTable()
{
    QPlainTextEdit *box = TargetTextBox();
    if (!box)
        return;
    frmHtmlTable dialog(box->window(), Language());
    // Clearing the text after filling the list matters: otherwise the first remembered width would
    // show and be applied to a table for which none was wanted.
    dialog.TableWidth->addItems(HistoryEntries(HtmlHistoryList::TableData));
    dialog.TableWidth->setCurrentText(QString());
    dialog.exec();
    if (!dialog.HitOk)
        return;
    const QString width = dialog.TableWidth->currentText().trimmed();
    AddToHistory(HtmlHistoryList::TableData, width);

    // The border is written even when it is 0, while an empty width adds no attribute.
    const QString attributes = QStringLiteral(" border=\"%1\"").arg(dialog.TableBorder->value()) +
                               OptionalAttribute("width", width);
    // The line break and indent come before the cell, so repeated cells each start on a line of
    // their own.
    const QString cell = QStringLiteral("\n    <td></td>");
    // The operation supplies the first cell of the first row. With 3 columns and 2 rows, two more
    // cells finish that row, and one complete row of three is added below. A table of one cell
    // gets two empty strings.
    const QString firstRowRest = cell.repeated(dialog.Columns->value() - 1);
    const QString row = QStringLiteral("\n  <tr>") + cell.repeated(dialog.Columns->value()) +
                        QStringLiteral("\n  </tr>");
    InsertOperation(QStringLiteral("TagTable"),
                    {attributes, firstRowRest, row.repeated(dialog.Rows->value() - 1)});
}

// Takes its own dialog class, which also needs the default folder. The source starts empty even
// when the history has entries, for the same reason as the width in TagTable.
void HtmlEngine::TagImage()
{
    QPlainTextEdit *box = TargetTextBox();
    if (!box)
        return;
    frmHtmlImage dialog(box->window(), Language(), DefaultFolder());
    dialog.ImageSource->addItems(HistoryEntries(HtmlHistoryList::Image));
    dialog.ImageSource->setCurrentText(QString());
    dialog.exec();
    if (!dialog.HitOk)
        return;
    // The source is remembered as entered, before PageReference, so that it can be used again from
    // another page.
    const QString source = dialog.ImageSource->currentText().trimmed();
    AddToHistory(HtmlHistoryList::Image, source);
    // a picture chosen on disk is referred to from the page
    const QString reference = PageReference(source);
    // Zero means that no size was given, so the attribute is left out instead of telling the
    // browser to draw the picture with no width or height.
    auto number = [](const char *name, int value) {
        return OptionalAttribute(name, value > 0 ? QString::number(value) : QString());
    };
    QString attributes =
        number("width", dialog.ImageWidth->value()) + number("height", dialog.ImageHeight->value());
    // Unlike the sizes, 0 is a real value here: it asks for no border and is written. A negative
    // number stands for not set.
    if (dialog.ImageBorder->value() >= 0)
        attributes += QStringLiteral(" border=\"%1\"").arg(dialog.ImageBorder->value());
    // The first entry means no alignment; from the second on, the text shown in the list is itself
    // the attribute's value.
    if (dialog.ImageAlign->currentIndex() > 0)
        attributes += OptionalAttribute("align", dialog.ImageAlign->currentText());
    // The alternative text has its own place and is passed even when empty, so it is not among the
    // optional attributes.
    InsertOperation(
        QStringLiteral("TagImage"),
        {AttributeValue(reference), AttributeValue(dialog.AltText->text()), attributes});
}

// Nothing is edited here directly; like the short commands further down, it passes its operation
// name on to InsertAsked.
void HtmlEngine::EditStyleSheet()
{
    InsertAsked(QStringLiteral("EditStyleSheet"));
}

// The one Math command that takes a text from its caller, which it passes on unchanged.
void HtmlEngine::MathBold(const OptionalText &text)
{
    InsertAsked(QStringLiteral("MathBold"), text);
}

// The input commands fall into four groups, each sharing the dialog named by the second argument.
// This one leads its group, so both names are the same.
void HtmlEngine::TagInputText(bool variant)
{
    InsertInput(QStringLiteral("TagInputText"), QStringLiteral("TagInputText"), variant);
}
// Shares the dialog of TagInputText, so that operation's Item choices decide what the user can
// switch to when variant is not set.
void HtmlEngine::TagInputPassword(bool variant)
{
    InsertInput(QStringLiteral("TagInputPassword"), QStringLiteral("TagInputText"), variant);
}
void HtmlEngine::TagInputCheckBox(bool variant)
{
    InsertInput(QStringLiteral("TagInputCheckBox"), QStringLiteral("TagInputCheckBox"), variant);
}
// Radio buttons are asked for through the check box dialog; only the exact name tells the two
// commands apart.
void HtmlEngine::TagInputRadio(bool variant)
{
    InsertInput(QStringLiteral("TagInputRadio"), QStringLiteral("TagInputCheckBox"), variant);
}
// Leads the largest group: date, float, hidden and int open this same dialog. Renaming this
// operation means changing the second argument in all of them.
void HtmlEngine::TagInputAudio(bool variant)
{
    InsertInput(QStringLiteral("TagInputAudio"), QStringLiteral("TagInputAudio"), variant);
}
void HtmlEngine::TagInputDate(bool variant)
{
    InsertInput(QStringLiteral("TagInputDate"), QStringLiteral("TagInputAudio"), variant);
}
void HtmlEngine::TagInputFloat(bool variant)
{
    InsertInput(QStringLiteral("TagInputFloat"), QStringLiteral("TagInputAudio"), variant);
}
void HtmlEngine::TagInputHidden(bool variant)
{
    InsertInput(QStringLiteral("TagInputHidden"), QStringLiteral("TagInputAudio"), variant);
}
void HtmlEngine::TagInputInt(bool variant)
{
    InsertInput(QStringLiteral("TagInputInt"), QStringLiteral("TagInputAudio"), variant);
}
void HtmlEngine::TagInputReset(bool variant)
{
    InsertInput(QStringLiteral("TagInputReset"), QStringLiteral("TagInputReset"), variant);
}
// Submit and reset share one dialog, opened under the name of the reset button.
void HtmlEngine::TagInputSubmit(bool variant)
{
    InsertInput(QStringLiteral("TagInputSubmit"), QStringLiteral("TagInputReset"), variant);
}

// Each asks in its dialog when the table of fields gives it one; the others go in at once.
void HtmlEngine::TagAbbreviation(const OptionalText &t)
{
    // The text is passed on as it came, not escaped here; escaping it first would risk doing it
    // twice. The same holds for the commands that follow and take a text.
    InsertAsked(QStringLiteral("TagAbbreviation"), t);
}
void HtmlEngine::TagAcronym(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagAcronym"), t);
}
void HtmlEngine::TagAddress(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagAddress"), t);
}
void HtmlEngine::TagArgument(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagArgument"), t);
}
void HtmlEngine::TagAuthor(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagAuthor"), t);
}
void HtmlEngine::TagBanner(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagBanner"), t);
}
void HtmlEngine::TagBig(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagBig"), t);
}
void HtmlEngine::TagBlockQuote(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagBlockQuote"), t);
}
void HtmlEngine::TagBold(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagBold"), t);
}
void HtmlEngine::TagCenter(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagCenter"), t);
}
void HtmlEngine::TagCitation(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagCitation"), t);
}
void HtmlEngine::TagCode(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagCode"), t);
}
void HtmlEngine::TagComment(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagComment"), t);
}
void HtmlEngine::TagDefinition(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagDefinition"), t);
}
void HtmlEngine::TagDefinitionData(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagDefinitionData"), t);
}
void HtmlEngine::TagDefinitionTerm(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagDefinitionTerm"), t);
}
void HtmlEngine::TagDeleted(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagDeleted"), t);
}
void HtmlEngine::TagEmphasis(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagEmphasis"), t);
}
void HtmlEngine::TagExample(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagExample"), t);
}
void HtmlEngine::TagFig(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagFig"), t);
}
void HtmlEngine::TagFigCaption(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagFigCaption"), t);
}
void HtmlEngine::TagOption(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagOption"), t);
}
void HtmlEngine::TagFootnote(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagFootnote"), t);
}
// Each heading level is an operation of its own, so the level is part of the name and is never
// passed as a value.
void HtmlEngine::TagHeading1(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagHeading1"), t);
}
void HtmlEngine::TagHeading2(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagHeading2"), t);
}
void HtmlEngine::TagHeading3(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagHeading3"), t);
}
void HtmlEngine::TagHeading4(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagHeading4"), t);
}
void HtmlEngine::TagHeading5(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagHeading5"), t);
}
void HtmlEngine::TagHeading6(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagHeading6"), t);
}
void HtmlEngine::TagInlineQuote(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagInlineQuote"), t);
}
void HtmlEngine::TagInserted(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagInserted"), t);
}
void HtmlEngine::TagItalic(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagItalic"), t);
}
void HtmlEngine::TagKeyboard(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagKeyboard"), t);
}
void HtmlEngine::TagLineBreak(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagLineBreak"), t);
}
void HtmlEngine::TagListing(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagListing"), t);
}
void HtmlEngine::TagListItem(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagListItem"), t);
}
void HtmlEngine::TagNote(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagNote"), t);
}
void HtmlEngine::TagPerson(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagPerson"), t);
}
void HtmlEngine::TagPlainText(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagPlainText"), t);
}
void HtmlEngine::TagSample(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagSample"), t);
}
void HtmlEngine::TagSmall(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagSmall"), t);
}
void HtmlEngine::TagStrike(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagStrike"), t);
}
void HtmlEngine::TagStrong(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagStrong"), t);
}
void HtmlEngine::TagSubscript(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagSubscript"), t);
}
void HtmlEngine::TagSuperscript(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagSuperscript"), t);
}
void HtmlEngine::TagTableCaption(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagTableCaption"), t);
}
// Puts in a single cell, while TagTable builds a whole grid and does not come through here.
void HtmlEngine::TagTableData(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagTableData"), t);
}
void HtmlEngine::TagTableHeader(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagTableHeader"), t);
}
void HtmlEngine::TagTypewriter(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagTypewriter"), t);
}
void HtmlEngine::TagUnderline(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagUnderline"), t);
}
void HtmlEngine::TagVariable(const OptionalText &t)
{
    InsertAsked(QStringLiteral("TagVariable"), t);
}
// From here on the commands have no text parameter and pass the operation name alone.
void HtmlEngine::TagBdo()
{
    InsertAsked(QStringLiteral("TagBdo"));
}
void HtmlEngine::TagBlink()
{
    InsertAsked(QStringLiteral("TagBlink"));
}
void HtmlEngine::TagBulletedList()
{
    InsertAsked(QStringLiteral("TagBulletedList"));
}
void HtmlEngine::TagButton()
{
    InsertAsked(QStringLiteral("TagButton"));
}
void HtmlEngine::TagByLine()
{
    InsertAsked(QStringLiteral("TagByLine"));
}
void HtmlEngine::TagCredit()
{
    InsertAsked(QStringLiteral("TagCredit"));
}
void HtmlEngine::TagDefinitionList()
{
    InsertAsked(QStringLiteral("TagDefinitionList"));
}
void HtmlEngine::TagDirectoryList()
{
    InsertAsked(QStringLiteral("TagDirectoryList"));
}
void HtmlEngine::TagDiv()
{
    InsertAsked(QStringLiteral("TagDiv"));
}
void HtmlEngine::TagDocType()
{
    InsertAsked(QStringLiteral("TagDocType"));
}
void HtmlEngine::TagFieldSet()
{
    InsertAsked(QStringLiteral("TagFieldSet"));
}
// Has no variant flag, so unlike the input commands above it does not go through InsertInput and
// opens under its own name.
void HtmlEngine::TagInputFile()
{
    InsertAsked(QStringLiteral("TagInputFile"));
}
void HtmlEngine::TagInputImage()
{
    InsertAsked(QStringLiteral("TagInputImage"));
}
void HtmlEngine::TagInputRange()
{
    InsertAsked(QStringLiteral("TagInputRange"));
}
void HtmlEngine::TagInputScribble()
{
    InsertAsked(QStringLiteral("TagInputScribble"));
}
void HtmlEngine::TagInputUrl()
{
    InsertAsked(QStringLiteral("TagInputUrl"));
}
void HtmlEngine::TagSelect()
{
    InsertAsked(QStringLiteral("TagSelect"));
}
void HtmlEngine::TagTextArea()
{
    InsertAsked(QStringLiteral("TagTextArea"));
}
void HtmlEngine::TagHead()
{
    InsertAsked(QStringLiteral("TagHead"));
}
void HtmlEngine::TagHorizontalRule()
{
    InsertAsked(QStringLiteral("TagHorizontalRule"));
}
void HtmlEngine::TagHtml()
{
    InsertAsked(QStringLiteral("TagHtml"));
}
void HtmlEngine::TagLabel()
{
    InsertAsked(QStringLiteral("TagLabel"));
}
void HtmlEngine::TagLegend()
{
    InsertAsked(QStringLiteral("TagLegend"));
}
void HtmlEngine::TagLiteral()
{
    InsertAsked(QStringLiteral("TagLiteral"));
}
void HtmlEngine::TagArea()
{
    InsertAsked(QStringLiteral("TagArea"));
}
void HtmlEngine::TagMap()
{
    InsertAsked(QStringLiteral("TagMap"));
}
void HtmlEngine::TagMenuList()
{
    InsertAsked(QStringLiteral("TagMenuList"));
}
void HtmlEngine::TagMultiCol()
{
    InsertAsked(QStringLiteral("TagMultiCol"));
}
void HtmlEngine::TagNextId()
{
    InsertAsked(QStringLiteral("TagNextId"));
}
void HtmlEngine::TagNoBr()
{
    InsertAsked(QStringLiteral("TagNoBr"));
}
void HtmlEngine::TagNoEmbed()
{
    InsertAsked(QStringLiteral("TagNoEmbed"));
}
void HtmlEngine::TagNoFrames()
{
    InsertAsked(QStringLiteral("TagNoFrames"));
}
// The name is plain text to the compiler, so a change here that is not also made in the tables
// goes unnoticed until the command runs. TagCmd143 below is bound in the same way.
void HtmlEngine::TagCmd131()
{
    InsertAsked(QStringLiteral("TagCmd131"));
}
void HtmlEngine::TagOrderedList()
{
    InsertAsked(QStringLiteral("TagOrderedList"));
}
void HtmlEngine::TagOverlay()
{
    InsertAsked(QStringLiteral("TagOverlay"));
}
void HtmlEngine::TagParagraph()
{
    InsertAsked(QStringLiteral("TagParagraph"));
}
void HtmlEngine::TagPreformatted()
{
    InsertAsked(QStringLiteral("TagPreformatted"));
}
void HtmlEngine::TagRange()
{
    InsertAsked(QStringLiteral("TagRange"));
}
void HtmlEngine::TagCmd143()
{
    InsertAsked(QStringLiteral("TagCmd143"));
}
void HtmlEngine::TagSpacer()
{
    InsertAsked(QStringLiteral("TagSpacer"));
}
void HtmlEngine::TagSpan()
{
    InsertAsked(QStringLiteral("TagSpan"));
}
void HtmlEngine::TagSpot()
{
    InsertAsked(QStringLiteral("TagSpot"));
}
void HtmlEngine::TagTab()
{
    InsertAsked(QStringLiteral("TagTab"));
}
// Adds one row on its own; the rows made by TagTable are built as text there and do not use this
// operation.
void HtmlEngine::TagTableRow()
{
    InsertAsked(QStringLiteral("TagTableRow"));
}
void HtmlEngine::TagColGroup()
{
    InsertAsked(QStringLiteral("TagColGroup"));
}
void HtmlEngine::TagColumn()
{
    InsertAsked(QStringLiteral("TagColumn"));
}
void HtmlEngine::TagTableHead()
{
    InsertAsked(QStringLiteral("TagTableHead"));
}
void HtmlEngine::TagTableBody()
{
    InsertAsked(QStringLiteral("TagTableBody"));
}
void HtmlEngine::TagTableFoot()
{
    InsertAsked(QStringLiteral("TagTableFoot"));
}
void HtmlEngine::TagTitle()
{
    InsertAsked(QStringLiteral("TagTitle"));
}
void HtmlEngine::TagWordBreak()
{
    InsertAsked(QStringLiteral("TagWordBreak"));
}
// The formula commands from here on take the same short way as the tags. MathArray, MathAbove,
// MathBelow and MathItem are the ones that build their dialogs in code, so a field for any other
// belongs in the table of fields.
void HtmlEngine::MathAtop()
{
    InsertAsked(QStringLiteral("MathAtop"));
}
void HtmlEngine::MathBar()
{
    InsertAsked(QStringLiteral("MathBar"));
}
void HtmlEngine::MathBox()
{
    InsertAsked(QStringLiteral("MathBox"));
}
void HtmlEngine::MathChoose()
{
    InsertAsked(QStringLiteral("MathChoose"));
}
void HtmlEngine::MathDot()
{
    InsertAsked(QStringLiteral("MathDot"));
}
void HtmlEngine::MathDdot()
{
    InsertAsked(QStringLiteral("MathDdot"));
}
void HtmlEngine::MathHat()
{
    InsertAsked(QStringLiteral("MathHat"));
}
void HtmlEngine::MathOver()
{
    InsertAsked(QStringLiteral("MathOver"));
}
void HtmlEngine::MathElement()
{
    InsertAsked(QStringLiteral("MathElement"));
}
// A different operation from TagSubscript: the prefix is part of the key, so each can have its own
// markup and its own dialog fields. The same goes for the superscripts.
void HtmlEngine::MathSubscript()
{
    InsertAsked(QStringLiteral("MathSubscript"));
}
void HtmlEngine::MathSuperscript()
{
    InsertAsked(QStringLiteral("MathSuperscript"));
}
void HtmlEngine::MathSymbolsSet()
{
    InsertAsked(QStringLiteral("MathSymbolsSet"));
}
void HtmlEngine::MathRootOf()
{
    InsertAsked(QStringLiteral("MathRootOf"));
}
void HtmlEngine::MathLeft()
{
    InsertAsked(QStringLiteral("MathLeft"));
}
void HtmlEngine::MathRight()
{
    InsertAsked(QStringLiteral("MathRight"));
}
void HtmlEngine::MathRoot()
{
    InsertAsked(QStringLiteral("MathRoot"));
}
void HtmlEngine::MathRow()
{
    InsertAsked(QStringLiteral("MathRow"));
}
void HtmlEngine::MathSquareRoot()
{
    InsertAsked(QStringLiteral("MathSquareRoot"));
}
void HtmlEngine::MathTilde()
{
    InsertAsked(QStringLiteral("MathTilde"));
}
// Separate from MathBold in name and in use: it takes no text from its caller.
void HtmlEngine::MathUprightBold()
{
    InsertAsked(QStringLiteral("MathUprightBold"));
}
void HtmlEngine::MathUpright()
{
    InsertAsked(QStringLiteral("MathUpright"));
}
void HtmlEngine::MathVec()
{
    InsertAsked(QStringLiteral("MathVec"));
}

} // namespace tav
