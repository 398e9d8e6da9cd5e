#pragma once

#include "database/DataFormGeneration.h"

#include <QDialog>
#include <QIcon>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tav {

class UZUrlBdr;
class UpDownBox;

// "Uvo.Z Pax.Data-Form": the user chooses a table of the open database, whose fields become
// the rows of an entry form (then a submit and a reset row), edits the chosen row's label,
// size, type, value and error text, and the form's action, method and encoding. Build puts the
// form at the caret of the active document and brings the dialog back (ShowDataFormDialog).
class frmDfmDatabase final : public QDialog
{
    Q_OBJECT
public:
    explicit frmDfmDatabase(QWidget *parent);

    // The columns of CFields, one per column of a DataFormFieldRow.
    enum Column {
        ColName,
        ColText,
        ColSize,
        ColCols,
        ColRows,
        ColType,
        ColValue,
        ColError,
        ColSourceTable,
        ColSourceField,
        ColumnCount
    };
    // The small pictures of the rows (DataImages): tables, fields, the two buttons.
    enum Picture { PictureTable = 1, PictureField = 2, PictureButton = 3 };

    // Set by Build: each empty, or the attribute with the box's text in double quotes.
    QString HAction;
    QString HMethod;
    QString HEncType;

    QTabWidget *const TabStrip1;
    QWidget *const PicData;
    QLabel *const lblDataBase;
    QLineEdit *const CDataBase;
    QToolButton *const cmdOpen;
    QTreeWidget *const CTables;
    QTreeWidget *const CFields;
    QTabWidget *const TabStrip2;
    QWidget *const PicProperties;
    QWidget *const PicFormAction;
    QLabel *const lblName;
    QLineEdit *const CName;
    QLabel *const lblText;
    QLineEdit *const CText;
    QLabel *const lblSize;
    UpDownBox *const CSize;
    QLabel *const lblCols;
    UpDownBox *const CCols;
    QLabel *const lblRows;
    UpDownBox *const CRows;
    QLabel *const lblType;
    QComboBox *const CType;
    QLabel *const lblValue;
    QLineEdit *const CValue;
    QLabel *const lblError;
    QLineEdit *const CError;
    QLabel *const lblAction;
    QComboBox *const CAction;
    QToolButton *const CmdAction;
    QLabel *const lblMethod;
    QComboBox *const CMethod;
    QLabel *const lblEncType;
    QComboBox *const CEncType;
    QPushButton *const cmdBuild;
    QPushButton *const cmdCancel;
    UZUrlBdr *const UZUrlBdr1;

    QIcon DataImage(Picture picture) const;

    // Empties the field list and the property boxes, disables them and Build.
    void FreeAllFields();
    // The rows of the field list, in list order.
    QList<DataFormFieldRow> FieldRows() const;

    // The chosen (ghosted) table row, or null.
    QTreeWidgetItem *ChosenTable() const;
    static bool IsGhosted(const QTreeWidgetItem &row);
    static void SetGhosted(QTreeWidgetItem &row, bool ghosted);

    // A click on a table row; it chooses or withdraws the table only after a plain left press
    // (ItemClickArmed).
    void CTablesItemClick(QTreeWidgetItem *row);
    // The highlighted row of the field list goes into the property boxes.
    void CFieldsItemClick(QTreeWidgetItem *row);
    // Build: the attributes from the boxes, the form into the active document, the action
    // into its history list.
    void Build();
    // The link dialog on the action's text.
    void CmdActionClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void applyCaptions();
    void connectBoxes();
    // A property box changed: its column of the highlighted row, while the boxes are live.
    void WriteColumn(Column column, const QString &text);
    // The rule of the Size, Cols and Rows boxes, then the write.
    void NumberBoxChange(UpDownBox &box, Column column);
    void FillTypeChoices(const QString &type);

    bool ItemClickArmed = false;
    bool BoxesLive = false;
    QIcon m_images[3];
};

// The data-form tool's dialog over the main window, until Cancel or its close box; each
// Build inserts a form and shows it again. Its unload closes the recordset and the database.
void ShowDataFormDialog();
// The open button's refresh, for the newly opened database: the lists start again. Does
// nothing while the dialog is not shown.
void RefreshDataFormDialog();

// The module procedures that fill the dialog's lists from the open database (gDatabase).
// Every plain table with its number of fields; a locked or missing table is reported, any
// failing table is left out.
void FillDataFormTablesList(frmDfmDatabase &dialog);
// One row per field of the table (counters left out), then the submit and reset rows. Throws
// the engine's error when a step fails; the rows added until then stay.
void FillDataFormFieldsList(frmDfmDatabase &dialog, const QString &table);

} // namespace tav
