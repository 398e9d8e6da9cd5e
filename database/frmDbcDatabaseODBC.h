#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tav {

// "Open an ODBC Datasource": the data source, its database, the user and the password. OK
// hands them to the opener of the tool in gOdbcTarget (ShowOdbcSourceDialog runs the loop).
class frmDbcDatabaseODBC : public QDialog
{
    Q_OBJECT
public:
    explicit frmDbcDatabaseODBC(QWidget *parent);

    QGroupBox *const Frame1;
    QLabel *const lblLabels[5];
    QComboBox *const cboDatasource;
    QLineEdit *const txtDatabase;
    QLineEdit *const txtUserName;
    QLineEdit *const txtPassword;
    QPushButton *const cmdOK;
    QPushButton *const cmdCancel;

    // The hidden switch (the text-less label reads "E"): OK adds ";APP=Velloran".
    bool SwitchOn() const;
    void ToggleSwitch(int label);

    // The choice of a data source: its database and last user fill the boxes.
    void cboDatasourceClick();
    // Applies the boxes to the connection; false when a name cannot go into a connect
    // string (after its message).
    bool ApplyEntries();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace tav
