#pragma once

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;

namespace tav {

class PagePropertiesBlock;
class UZUrlBdr;
class frmUmrShortCut;

// A row's file name, or a shortcut's, names one file inside its folder: no separator, no "."
// or "..", no control character.
bool IsSafeFileNameComponent(const QString &name);

// The title, file name, background and colours of a bookmark page about to be written: of
// the selected row of the Html Document(s) tab, or of the single page built in a project.
// OK writes the row back, or hands the single page's values to the URL manager.
class frmUmrDocProperty final : public QDialog
{
    Q_OBJECT
public:
    explicit frmUmrDocProperty(frmUmrShortCut &manager);

    QLabel *const Label1;
    QLineEdit *const CTitle;
    QLabel *const Label2;
    QLineEdit *const CFileName;
    QGroupBox *const Frame3;
    PagePropertiesBlock *const Block; // CBackGround, cmdSelect, CWaterMark and the colours
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;
    UZUrlBdr *const UZUrlBdr1;

    // Set by the caller before filling the boxes.
    bool SingleDoc = false;
    QString hFilePath; // a row's destination folder

    void cmdOkClick();
    void cmdSelectClick();

private:
    void CFileNameChange();
    void UpdateDocPropertyOk();
    // Where the page will lie: the background picture is chosen relative to it.
    QString PagePath() const;
    void WriteRow(QTreeWidgetItem &row, const QString &name);

    frmUmrShortCut &m_manager;
};

} // namespace tav
