#pragma once

#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace tav {

// One row of the About box's tool list.
struct AboutToolRow
{
    QString text;    // "Uvo.Z " followed by the tool's name
    QString iconKey; // key of the row's icon in ImageList1
    QString version; // "Version " followed by the installed version
};

// The rows of the tool family in their order: the thirteen tools that are always there, then
// each optional tool whose start-up probe found it. The version of each is the one that the
// installation recorded (section "Version", key = the tool's name), "3.3.0.0798" when none.
QList<AboutToolRow> AboutToolRows();

// The About box: the product's title and version and the installed tools. It stays on top
// while it is loaded.
class frmComAProposDe final : public QDialog
{
    Q_OBJECT
public:
    explicit frmComAProposDe(QWidget *parent = nullptr);

    QLabel *const Logo;
    QLabel *const Label2;
    QGroupBox *const Frame2;
    QTreeWidget *const ToolsList;
    QLabel *const Label4;
    QPushButton *const BoutonOk;
    // The small icons of the tool list, by key.
    QHash<QString, QIcon> ImageList1;

    void AddTool(const AboutToolRow &row);

private:
    void buildLayout();
};

// Fills the About box and shows it modally over the owner.
void ShowAboutBox(QWidget *owner);

} // namespace tav
