#pragma once

#include "platform/WizardMarkup.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace tav {

// The page wizards' dialogs. Each is shown modally over the page; OK sets HitOk, and the
// gathered values come back as the markup's input. language: 1 French, else English.

class frmWizList final : public QDialog
{
    Q_OBJECT
public:
    // items: the lines the list starts with (the page's selection).
    frmWizList(QWidget *parent, int language, int listType, const QStringList &items);

    QPlainTextEdit *const Items;       // one item (one term) a line
    QPlainTextEdit *const Definitions; // one definition a line, beside its term; lists 5 only
    QComboBox *const Numbering;        // numbered and bulleted lists only
    QSpinBox *const Start;             // numbered lists only
    QCheckBox *const Compact;
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;
    bool HitOk = false;

    ListInput input() const;

private:
    int m_listType;
};

class frmWizTable final : public QDialog
{
    Q_OBJECT
public:
    frmWizTable(QWidget *parent, int language, const QStringList &widths);

    QSpinBox *const Rows;
    QSpinBox *const Columns;
    QCheckBox *const HeaderRow;
    QSpinBox *const TableBorder;
    QSpinBox *const Padding;
    QSpinBox *const Spacing;
    QComboBox *const TableWidth;
    QLineEdit *const Caption;
    QTableWidget *const Cells; // follows Rows and Columns
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;
    bool HitOk = false;

    TableInput input() const;
};

class frmWizFrames final : public QDialog
{
    Q_OBJECT
public:
    // addresses: the pages offered as sources; ownPage: the address of the page being written,
    // never a frame's default source (the frame set would show itself without end).
    frmWizFrames(QWidget *parent, int language, const QStringList &addresses,
                 const QString &ownPage = {});

    QComboBox *const Layout;    // the layouts of the catalogue
    QTableWidget *const Frames; // name, source, scrolling, no resize; follows Layout
    QCheckBox *const FrameBorders;
    QPlainTextEdit *const NoFramesText;
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;
    bool HitOk = false;
    const QStringList Addresses;
    const QString OwnPage;

    FramesInput input() const;

private:
    void fillFrames();
    // The name and the source last offered for each row, in turn.
    QStringList m_defaults;
};

class frmWizMeta final : public QDialog
{
    Q_OBJECT
public:
    frmWizMeta(QWidget *parent, int language, const MetaInput &defaults,
               const QStringList &addresses);

    QLineEdit *const Description;
    QLineEdit *const Keywords;
    QLineEdit *const Author;
    QLineEdit *const EMail;
    QLineEdit *const Generator; // read only
    QComboBox *const CharacterSet;
    QSpinBox *const RefreshSeconds;
    QComboBox *const RefreshUrl;
    QComboBox *const Robots;
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;
    bool HitOk = false;

    MetaInput input() const;
};

class frmWizScript final : public QDialog
{
    Q_OBJECT
public:
    frmWizScript(QWidget *parent, int language, const QStringList &addresses);

    QComboBox *const ScriptLanguage;
    QComboBox *const SourceFile; // empty: the code is written in the page
    QPlainTextEdit *const Code;
    QLineEdit *const ForObject;
    QComboBox *const Event;
    QCheckBox *const InHead;
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;
    bool HitOk = false;

    ScriptInput input() const;
};

class frmWizHomePage final : public QDialog
{
    Q_OBJECT
public:
    // documentName: the file the page is saved as in the project; empty hides it (no project).
    frmWizHomePage(QWidget *parent, int language, const PageInput &defaults,
                   const QStringList &addresses, const QString &documentName);

    QLineEdit *const Title;
    QLineEdit *const Heading;
    QLineEdit *const Subheading;
    QPlainTextEdit *const Text;
    QLineEdit *const BackColor;
    QLineEdit *const TextColor;
    QLineEdit *const LinkColor;
    QLineEdit *const ActiveLinkColor;
    QLineEdit *const VisitedLinkColor;
    QLineEdit *const BackgroundImage;
    QListWidget *const Links; // the addresses offered, ticked to be linked
    QLineEdit *const Author;
    QLineEdit *const EMail;
    QLineEdit *const DocumentName;
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;
    bool HitOk = false;

    // Everything but what the dialog does not show (generator, character set, styles).
    PageInput input(PageInput defaults) const;
};

class frmWizMinimalPage final : public QDialog
{
    Q_OBJECT
public:
    frmWizMinimalPage(QWidget *parent, int language);

    QLineEdit *const Title;
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;
    bool HitOk = false;
};

} // namespace tav
