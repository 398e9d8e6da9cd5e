#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QTabWidget;
class QTreeWidget;
class QWidget;

namespace tav {

// The Open Project dialog: the stored projects with their folder and web address. A row whose
// folder is gone is dimmed and cannot be opened; one plain left click on a usable row opens it
// at once, while Shift-click and the keys only select.
class frmWpjProjectsList final : public QDialog
{
    Q_OBJECT
public:
    explicit frmWpjProjectsList(QWidget *parent = nullptr);

    QTabWidget *const TabStrip1;
    QWidget *const Frame1;
    QTreeWidget *const ProjectsList; // name, local folder, web address; tag (UserRole) the key
    QPushButton *const cmdOpen;
    QPushButton *const cmdCancel;

    QString SelectedProject; // the chosen project's key; empty when cancelled
    bool CanUnload = false;

    // Adds the row of one project (dimmed when its folder does not exist).
    void AddProjectRow(const QString &name, const QString &folder, const QString &webAddress,
                       const QString &key);

    // Cancel: no project chosen.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void RowChanged();
    void Open();
    bool m_clickOpens = false; // the one-shot flag of a plain left press
};

} // namespace tav
