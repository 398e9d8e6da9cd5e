#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace tav {

class frmUmrShortCut;

// Picks keywords; OK marks every bookmark of the manager that has one of them.
class frmUmrSelectKeyword final : public QDialog
{
    Q_OBJECT
public:
    explicit frmUmrSelectKeyword(frmUmrShortCut &manager);

    QTreeWidget *const KeywordList;
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;

    void cmdOkClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmUmrShortCut &m_manager;
};

} // namespace tav
