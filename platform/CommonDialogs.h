#pragma once

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace tav {

// Flag values of the common dialog that callers set and read.
namespace cdl {
constexpr int OFNReadOnly = 0x1; // open: the read-only box is (to be) ticked
constexpr int OFNOverwritePrompt = 0x2;
constexpr int OFNHideReadOnly = 0x4;
constexpr int OFNNoChangeDir = 0x8;
constexpr int OFNAllowMultiselect = 0x200;
constexpr int OFNPathMustExist = 0x800;
constexpr int OFNFileMustExist = 0x1000;
constexpr int OFNExplorer = 0x80000;
constexpr int OFNLongNames = 0x200000;
constexpr int CCRGBInit = 0x1;   // colour: open on Color
constexpr int PDSelection = 0x1; // print: the selection is to be printed
constexpr int PDNoSelection = 0x4;
constexpr int CFScreenFonts = 0x1;
} // namespace cdl

// The common dialog control's properties: callers fill them, a Show call reads and
// writes them. A Show call returns false when the user cancelled (the old error 32755).
struct CommonDialog
{
    int Flags = 0;
    QString DialogTitle; // open and save only: the others show their own title
    // Open and save
    QString FileName;    // full path; several, blank-separated, with multiselect
    QString FileTitle;   // the name without folder
    QString Filter;      // "Pages (*.htm;*.html)|*.htm;*.html|All (*.*)|*.*"
    int FilterIndex = 1; // 1-based
    QString InitDir;
    QString DefaultExt;
    QStringList FileNames; // every chosen file, full paths
    // Colour: red in the low byte, as stored and compared by the program
    qint32 Color = 0;
    // Font
    QString FontName;
    double FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;
    // Print
    int Copies = 1;
    int FromPage = 0;
    int ToPage = 0;
};

// Converts the "description|pattern|..." filter text into Qt's "description (pattern);;...".
QString QtFilterFromCommonFilter(const QString &filter);
// The patterns of one filter entry ("*.htm;*.html" -> {"*.htm", "*.html"}), 1-based index.
QStringList FilterPatterns(const QString &filter, int index);

class CommonDialogs
{
public:
    virtual ~CommonDialogs() = default;
    virtual bool ShowOpen(CommonDialog &dialog, QWidget *owner) = 0;
    virtual bool ShowSave(CommonDialog &dialog, QWidget *owner) = 0;
    virtual bool ShowColor(CommonDialog &dialog, QWidget *owner) = 0;
    virtual bool ShowFont(CommonDialog &dialog, QWidget *owner) = 0;
    virtual bool ShowPrinter(CommonDialog &dialog, QWidget *owner) = 0;
    virtual bool ShowPrinterSetup(CommonDialog &dialog, QWidget *owner) = 0;
    // A folder chooser; empty when cancelled. root limits where the user may go (empty: anywhere).
    virtual QString ShowFolder(QWidget *owner, const QString &title, const QString &root,
                               const QString &start) = 0;
    // The printer that print and printer-setup dialogs configure, shared for the whole run.
    virtual QPrinter &Printer() = 0;
};

} // namespace tav
