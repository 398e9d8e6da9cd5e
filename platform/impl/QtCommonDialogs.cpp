/*
 * Each dialog method that takes a CommonDialog fills a Qt dialog from it, runs it modally and
 * reports acceptance as true; on cancel the record keeps its old values. Open and save share
 * PrepareFileDialog before the dialog runs and TakeFileResult after it. Printing and page setup
 * work on the one printer that Printer() creates, so settings accepted in one are there for the
 * other.
 */
#include "platform/impl/QtCommonDialogs.h"

#include "platform/Colors.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHeaderView>
#include <QLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTreeView>

namespace tav {

QtCommonDialogs::QtCommonDialogs() = default;
QtCommonDialogs::~QtCommonDialogs() = default;

static void PrepareFileDialog(QFileDialog &fd, const CommonDialog &d)
{
    fd.setNameFilter(QtFilterFromCommonFilter(d.Filter));
    const QStringList filters = fd.nameFilters();
    // FilterIndex counts from 1: with three filters, 2 selects filters[1], while 0 or 4 selects
    // nothing and leaves Qt's own choice.
    if (d.FilterIndex >= 1 && d.FilterIndex <= filters.size())
        fd.selectNameFilter(filters[d.FilterIndex - 1]);
    // InitDir wins over the folder of FileName; when both are empty, Qt picks the starting folder.
    QString dir = d.InitDir;
    if (dir.isEmpty() && !d.FileName.isEmpty())
        dir = QFileInfo(d.FileName).absolutePath();
    if (!dir.isEmpty())
        fd.setDirectory(dir);
    // Only the bare name is selected, and Qt looks for it in the dialog's current folder, so the
    // folder has to be set first.
    if (!d.FileName.isEmpty())
        fd.selectFile(QFileInfo(d.FileName).fileName());
    if (!d.DefaultExt.isEmpty())
        fd.setDefaultSuffix(d.DefaultExt);
    // Qt's own dialog, so that the read-only box can be added and tests see one widget tree.
    fd.setOption(QFileDialog::DontUseNativeDialog, true);
    // the file list's columns are never narrower than their titles in the interface's language
    if (auto *list = fd.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        // The tree view exists only in Qt's own dialog, so this search has to come after the
        // option above. If it is not found, the column widths stay as they are.
        QHeaderView *header = list->header();
        for (int column = 0; column < header->count(); ++column)
            header->resizeSection(
                column, qMax(header->sectionSize(column), header->sectionSizeHint(column)));
    }
}

static void TakeFileResult(QFileDialog &fd, CommonDialog &d)
{
    d.FileNames = fd.selectedFiles();
    d.FileName = d.FileNames.value(0);
    d.FileTitle = QFileInfo(d.FileName).fileName();
    // Turns the position back into the index PrepareFileDialog reads: the second filter is found
    // at 1 and gives 2. A filter that is not found gives -1 + 1 = 0, which is raised to 1.
    d.FilterIndex = qMax(1, int(fd.nameFilters().indexOf(fd.selectedNameFilter())) + 1);
}

bool QtCommonDialogs::ShowOpen(CommonDialog &d, QWidget *owner)
{
    QFileDialog fd(owner, d.DialogTitle);
    fd.setAcceptMode(QFileDialog::AcceptOpen);
    fd.setFileMode((d.Flags & cdl::OFNAllowMultiselect) ? QFileDialog::ExistingFiles
                                                        : QFileDialog::ExistingFile);
    PrepareFileDialog(fd, d);
    QCheckBox *readOnly = nullptr;
    if (!(d.Flags & cdl::OFNHideReadOnly)) {
        // The dialog owns the box, so its state has to be read before fd goes out of scope.
        readOnly = new QCheckBox(Texts().Text(u"OpenAsReadOnly"), &fd);
        readOnly->setObjectName(QStringLiteral("ReadOnlyBox"));
        readOnly->setChecked(d.Flags & cdl::OFNReadOnly);
        if (auto *grid = fd.layout())
            grid->addWidget(readOnly);
    }
    if (fd.exec() != QDialog::Accepted)
        return false;
    TakeFileResult(fd, d);
    // Without the box the user had no say, so the caller's OFNReadOnly bit is left alone.
    if (readOnly) {
        if (readOnly->isChecked())
            d.Flags |= cdl::OFNReadOnly;
        else
            d.Flags &= ~cdl::OFNReadOnly;
    }
    return true;
}

bool QtCommonDialogs::ShowSave(CommonDialog &d, QWidget *owner)
{
    QFileDialog fd(owner, d.DialogTitle);
    fd.setAcceptMode(QFileDialog::AcceptSave);
    fd.setFileMode(QFileDialog::AnyFile);
    // The callers ask their own question when a file is to be replaced.
    fd.setOption(QFileDialog::DontConfirmOverwrite, !(d.Flags & cdl::OFNOverwritePrompt));
    PrepareFileDialog(fd, d);
    if (fd.exec() != QDialog::Accepted)
        return false;
    TakeFileResult(fd, d);
    return true;
}

bool QtCommonDialogs::ShowColor(CommonDialog &d, QWidget *owner)
{
    // Color counts only with CCRGBInit set; otherwise the dialog starts on white.
    const QColor initial =
        (d.Flags & cdl::CCRGBInit) ? QColorFromColorNumber(d.Color) : QColor(Qt::white);
    const QColor chosen = QColorDialog::getColor(initial, owner, Texts().Text(u"ColorDialogTitle"));
    // Qt signals a cancelled colour dialog with an invalid colour.
    if (!chosen.isValid())
        return false;
    d.Color = ColorNumberFromQColor(chosen);
    return true;
}

bool QtCommonDialogs::ShowFont(CommonDialog &d, QWidget *owner)
{
    QFont initial(d.FontName);
    // Qt accepts only point sizes above zero, so an unset size keeps the default font's size.
    if (d.FontSize > 0)
        initial.setPointSizeF(d.FontSize);
    initial.setBold(d.FontBold);
    initial.setItalic(d.FontItalic);
    initial.setUnderline(d.FontUnderline);
    initial.setStrikeOut(d.FontStrikethru);
    bool ok = false;
    const QFont chosen =
        QFontDialog::getFont(&ok, initial, owner, Texts().Text(u"FontDialogTitle"));
    // On cancel getFont returns the initial font, so only this flag tells a cancel from an
    // unchanged choice.
    if (!ok)
        return false;
    d.FontName = chosen.family();
    d.FontSize = chosen.pointSizeF();
    d.FontBold = chosen.bold();
    d.FontItalic = chosen.italic();
    d.FontUnderline = chosen.underline();
    d.FontStrikethru = chosen.strikeOut();
    return true;
}

// The printer is made at the first request and kept as long as this object lives; references
// handed out must not outlast it.
QPrinter &QtCommonDialogs::Printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

bool QtCommonDialogs::ShowPrinter(CommonDialog &d, QWidget *owner)
{
    QPrinter &printer = Printer();
    // A count of 0 or less becomes one copy. This is set on the shared printer even if the user
    // then cancels.
    printer.setCopyCount(qMax(1, d.Copies));
    QPrintDialog pd(&printer, owner);
    pd.setWindowTitle(Texts().Text(u"PrintDialogTitle"));
    pd.setOption(QAbstractPrintDialog::PrintSelection, !(d.Flags & cdl::PDNoSelection));
    if (d.Flags & cdl::PDSelection)
        pd.setPrintRange(QAbstractPrintDialog::Selection);
    if (pd.exec() != QDialog::Accepted)
        return false;
    d.Copies = printer.copyCount();
    if (pd.printRange() == QAbstractPrintDialog::Selection)
        d.Flags |= cdl::PDSelection;
    else
        d.Flags &= ~cdl::PDSelection;
    // Both page numbers are 0 when no page range is set.
    d.FromPage = pd.fromPage();
    d.ToPage = pd.toPage();
    return true;
}

// The record is not used: what the user accepts goes straight into the shared printer.
bool QtCommonDialogs::ShowPrinterSetup(CommonDialog &, QWidget *owner)
{
    QPageSetupDialog setup(&Printer(), owner);
    setup.setWindowTitle(Texts().Text(u"PrinterSetupTitle"));
    return setup.exec() == QDialog::Accepted;
}

// Returns the chosen folder, or an empty string on cancel. The dialog opens on start, or on root
// when start is empty.
QString QtCommonDialogs::ShowFolder(QWidget *owner, const QString &title, const QString &root,
                                    const QString &start)
{
    QFileDialog fd(owner, title, start.isEmpty() ? root : start);
    fd.setFileMode(QFileDialog::Directory);
    fd.setOption(QFileDialog::ShowDirsOnly, true);
    fd.setOption(QFileDialog::DontUseNativeDialog, true);
    if (!root.isEmpty()) {
        // Keep the user below the root folder the caller allows.
        const QString rootPath = QFileInfo(root).absoluteFilePath();
        // The handler runs later, inside exec(), when this block has ended; it therefore holds its
        // own copy of rootPath.
        QObject::connect(&fd, &QFileDialog::directoryEntered, &fd,
                         [&fd, rootPath](const QString &dir) {
                             if (!QFileInfo(dir).absoluteFilePath().startsWith(rootPath))
                                 fd.setDirectory(rootPath);
                         });
    }
    if (fd.exec() != QDialog::Accepted)
        return {};
    return fd.selectedFiles().value(0);
}

} // namespace tav
