#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;

namespace tav {

// What the wizards are handed besides the text box, one small struct per operation. The
// history lists and the URL list are full paths; the folders end with a separator.

// The link lists every wizard that writes addresses offers.
struct WizardLinkLists
{
    QString htmlFolder;  // where the file choices start
    QString urlList;     // "Url.Tmn"
    QString anchorsList; // "Anchors.Tav"
};

// Where a page of the open project lives.
struct WizardProjectPlace
{
    QString projectFolder;
    QString documentPath; // the active document's CompletePath
};

struct TableWizardArgs
{
    WizardLinkLists links;
    QString hyperLinkList, imageList, lowSrcList, dynSrcList, oleObjectList, targetsList, vrmlList;
};
struct TableWizardProjectArgs
{
    TableWizardArgs plain;
    WizardProjectPlace place;
};

// The frames and script wizards take the same.
struct FramesWizardArgs
{
    WizardLinkLists links;
};
struct FramesWizardProjectArgs
{
    FramesWizardArgs plain;
    WizardProjectPlace place;
};
using ScriptWizardArgs = FramesWizardArgs;
using ScriptWizardProjectArgs = FramesWizardProjectArgs;

struct MetaWizardArgs
{
    QString generator;
    QString characterSet;
    QString author; // empty unless the user's name goes on pages
    QString email;
    WizardLinkLists links;
};
struct MetaWizardProjectArgs
{
    MetaWizardArgs plain;
    WizardProjectPlace place;
};

// The project's page defaults.
struct WizardPageColors
{
    QString backColor, textColor, linkColor, activeLinkColor, visitedLinkColor;
};

struct HomePageWizardArgs
{
    QString generator;
    QString author;
    QString email;
    QString characterSet;
    WizardLinkLists links;
};
struct HomePageWizardProjectArgs
{
    HomePageWizardArgs plain;
    QString backgroundImage;
    WizardPageColors colors;
    QString internalStyle;
    QString externalStyle;
    QString projectFolder; // the page is saved in it, under the name the user gives
};

struct MinimalPageWizardArgs
{
    QString generator;
    QString author;
    QString email;
    QString characterSet;
};
struct MinimalPageWizardProjectArgs
{
    MinimalPageWizardArgs plain;
    WizardPageColors colors;
    QString backgroundImage;
    int backgroundWatermark = 0; // 1: the background stays in place while the page scrolls
    QString internalStyle;
    QString externalStyle;
    QString documentPath;
};

// The page wizards. A wizard command creates one for each run, gives it the language and the
// font, runs one wizard and releases it. Each operation shows its dialog over the box's window
// and, unless the user cancels, writes its markup into the box as one edit and raises its
// event (with the text and selection from before) before it returns.
class WizardEngine final : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    int Language() const { return m_language; }
    void setLanguage(int language) { m_language = language; }
    QString FontName() const { return m_fontName; }
    void setFontName(const QString &fontName) { m_fontName = fontName; }

    // ListType: 1 numbered, 2 bulleted, 3 menu, 4 directory, 5 definitions.
    void ListWizard(QPlainTextEdit *box, int ListType);
    void TableWizard(QPlainTextEdit *box, const TableWizardArgs &args);
    void TableWizardInProject(QPlainTextEdit *box, const TableWizardProjectArgs &args);
    void FramesWizard(QPlainTextEdit *box, const FramesWizardArgs &args);
    void FramesWizardInProject(QPlainTextEdit *box, const FramesWizardProjectArgs &args);
    void ScriptWizard(QPlainTextEdit *box, const ScriptWizardArgs &args);
    void ScriptWizardInProject(QPlainTextEdit *box, const ScriptWizardProjectArgs &args);
    void MetaWizard(QPlainTextEdit *box, const MetaWizardArgs &args);
    void MetaWizardInProject(QPlainTextEdit *box, const MetaWizardProjectArgs &args);
    // The page replaces the box's whole text.
    void HomePageWizard(QPlainTextEdit *box, const HomePageWizardArgs &args);
    void HomePageWizardInProject(QPlainTextEdit *box, const HomePageWizardProjectArgs &args);
    void MinimalPageWizard(QPlainTextEdit *box, const MinimalPageWizardArgs &args);
    void MinimalPageWizardInProject(QPlainTextEdit *box, const MinimalPageWizardProjectArgs &args);

signals:
    void ListCreated(int ListType, const QString &oldText, int oldSelStart, int oldSelLength);
    void TableCreated(const QString &oldText, int oldSelStart, int oldSelLength);
    void FramesCreated(const QString &oldText, int oldSelStart, int oldSelLength);
    void MetaCreated(const QString &oldText, int oldSelStart, int oldSelLength);
    void ScriptInserted(const QString &oldText, int oldSelStart, int oldSelLength);
    void MinimalDocument(const QString &oldText, int oldSelStart, int oldSelLength);
    // DocumentName: where the page is to be saved in the project; empty without a project.
    void HomePageCreated(const QString &oldText, int oldSelStart, int oldSelLength,
                         const QString &DocumentName);

private:
    struct Before
    {
        QString text;
        int selStart = 0;
        int selLength = 0;
    };
    // The box's text and selection, as an undo gives them back.
    static Before Snapshot(const QPlainTextEdit &box);
    // Replaces the selection (or, with wholePage, the whole text) by the markup in one edit;
    // the caret goes to caretInMarkup, or after the markup when it is negative.
    static Before Write(QPlainTextEdit &box, const QString &markup, bool wholePage,
                        int caretInMarkup = -1);
    void RunTable(QPlainTextEdit *box, const TableWizardArgs &args,
                  const WizardProjectPlace *place);
    void RunFrames(QPlainTextEdit *box, const FramesWizardArgs &args,
                   const WizardProjectPlace *place);
    void RunScript(QPlainTextEdit *box, const ScriptWizardArgs &args,
                   const WizardProjectPlace *place);
    void RunMeta(QPlainTextEdit *box, const MetaWizardArgs &args);
    void RunHomePage(QPlainTextEdit *box, const HomePageWizardArgs &args,
                     const HomePageWizardProjectArgs *project);
    void RunMinimalPage(QPlainTextEdit *box, const MinimalPageWizardArgs &args,
                        const MinimalPageWizardProjectArgs *project);

    int m_language = 2;
    QString m_fontName;
};

} // namespace tav
