#pragma once

#include <QDialog>

class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace tav {

// The projects manager: every stored project with its folder, addresses, login and creation
// date. Delete and Move change only gAllProjects; closing the dialog, by any means, rewrites the
// store from it, numbered from 1, and reads it back.
class frmWpjProjectsManager final : public QDialog
{
    Q_OBJECT
public:
    explicit frmWpjProjectsManager(QWidget *parent = nullptr);

    QTabWidget *const TabStrip1;
    QWidget *const Frame1;
    QTreeWidget *const ProjectsList; // six columns; tag (UserRole) the project's key
    QPushButton *const cmdMove;
    QPushButton *const cmdDelete;
    QPushButton *const cmdCancel;

    bool CanUnload = false;

    // Adds one row per project of gAllProjects.
    void FillProjectsList();
    void DeleteSelectedProject();
    void MoveSelectedProject();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void RowChanged();
    void SortByColumn(int column);
    bool m_ascending = false; // the sort direction, shared by every column
};

} // namespace tav
