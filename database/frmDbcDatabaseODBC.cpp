/*
 * The dialog gathers a data source, database, user and password, and ShowOdbcSourceDialog keeps
 * showing it until a database opens or the user cancels. Each accepted round goes through
 * ApplyEntries, which checks the entries, builds the connect string and stores both in the shared
 * connection and the settings; only then may OpenDatabaseForTool run. The stored settings also
 * fill the boxes when the dialog is next created.
 */
#include "database/frmDbcDatabaseODBC.h"

#include "database/DatabaseConnection.h"
#include "database/DatabaseKinds.h"
#include "database/DatabaseOpeners.h"
#include "database/OdbcConnectString.h"
#include "database/OdbcSources.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/EditorWindow.h"
#include "core/HourglassPointer.h"
#include "platform/FitToContents.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tav {

frmDbcDatabaseODBC::frmDbcDatabaseODBC(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Frame1(new QGroupBox(this)), lblLabels{new QLabel(Frame1), new QLabel(Frame1),
                                             new QLabel(Frame1), new QLabel(Frame1),
                                             new QLabel(Frame1)},
      cboDatasource(new QComboBox(Frame1)), txtDatabase(new QLineEdit(Frame1)),
      txtUserName(new QLineEdit(Frame1)), txtPassword(new QLineEdit(Frame1)),
      cmdOK(new QPushButton(Frame1)), cmdCancel(new QPushButton(Frame1))
{
    setObjectName(QStringLiteral("frmDbcDatabaseODBC"));
    // The label numbers do not follow the layout: 2 heads the source, 1 the database, 3 the user
    // and 4 the password, while 0 is the notice beside them. ToggleSwitch depends on that 0.
    const char *names[] = {"lblLabels(0)", "lblLabels(1)", "lblLabels(2)", "lblLabels(3)",
                           "lblLabels(4)"};
    for (int i = 0; i < 5; ++i) {
        lblLabels[i]->setObjectName(QLatin1String(names[i]));
        lblLabels[i]->installEventFilter(this);
    }
    // the fields in a column on the left, the buttons and the notice on the right; the frame
    // is fixed at the size its captions and fields need in the interface's language
    auto *grid = new QGridLayout(Frame1);
    grid->addWidget(lblLabels[2], 0, 0);
    grid->addWidget(cboDatasource, 1, 0);
    grid->addWidget(lblLabels[1], 2, 0);
    grid->addWidget(txtDatabase, 3, 0);
    grid->addWidget(lblLabels[3], 4, 0);
    grid->addWidget(txtUserName, 5, 0);
    grid->addWidget(lblLabels[4], 6, 0);
    grid->addWidget(txtPassword, 7, 0);
    grid->addWidget(cmdOK, 1, 1);
    grid->addWidget(cmdCancel, 3, 1);
    // Starts at row 4 of the right column and spans four rows, 4 to 7, next to the user and
    // password entries.
    grid->addWidget(lblLabels[0], 4, 1, 4, 1);
    grid->setColumnStretch(0, 1);
    lblLabels[0]->setAlignment(Qt::AlignCenter);
    lblLabels[0]->setWordWrap(true);
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(Frame1);
    frame->setSizeConstraint(QLayout::SetFixedSize);
    FitToContents(*this);

    cboDatasource->setObjectName(QStringLiteral("cboDatasource"));
    // A source missing from the list may be typed in; NoInsert keeps such a text from becoming a
    // list entry.
    cboDatasource->setEditable(true);
    cboDatasource->setInsertPolicy(QComboBox::NoInsert);
    txtDatabase->setObjectName(QStringLiteral("txtDatabase"));
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // These boxes are watched for focus, the labels above for double-clicks; one eventFilter
    // serves both.
    for (QLineEdit *box : {txtDatabase, txtUserName, txtPassword})
        box->installEventFilter(this);

    setWindowTitle(Texts().Text(u"DbOdbcCaption"));
    lblLabels[2]->setText(Texts().Text(u"DbOdbcSourceLabel"));
    lblLabels[1]->setText(Texts().Text(u"DbOdbcDatabaseLabel"));
    lblLabels[3]->setText(Texts().Text(u"DbOdbcUserLabel"));
    lblLabels[4]->setText(Texts().Text(u"DbOdbcPasswordLabel"));
    lblLabels[2]->setBuddy(cboDatasource);
    lblLabels[1]->setBuddy(txtDatabase);
    lblLabels[3]->setBuddy(txtUserName);
    lblLabels[4]->setBuddy(txtPassword);
    cmdOK->setText(Texts().Text(u"DbOdbcOpenButton"));
    cmdCancel->setText(Texts().Text(u"DbOdbcCancelButton"));
    Utility().ApplyFont(*this, App().settings.gFontName);

    // the sources, sorted, then the current values
    QStringList sources = ListOdbcDataSources();
    sources.sort(Qt::CaseInsensitive);
    cboDatasource->addItems(sources);
    const GeneralSettings &s = App().settings;
    // findText gives -1 when the remembered source is not in the list, which selects no entry. The
    // edit text set next shows the remembered name all the same.
    cboDatasource->setCurrentIndex(cboDatasource->findText(s.gODBCDatasource));
    cboDatasource->setEditText(s.gODBCDatasource);
    // typed over, not added to, as a box that opens with a value is
    cboDatasource->lineEdit()->selectAll();
    txtDatabase->setText(s.gODBCDatabase);
    txtUserName->setText(s.gODBCUserName);
    txtPassword->setText(s.gODBCPassword);

    // activated is raised by the user's choice and not by setCurrentIndex(), so filling the dialog
    // with stored values does not run cboDatasourceClick and wipe them.
    connect(cboDatasource, &QComboBox::activated, this, [this] { cboDatasourceClick(); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The label's text is the state itself: "E" is on, anything else off. No separate field is kept,
// so other code must not write to this label.
bool frmDbcDatabaseODBC::SwitchOn() const
{
    return lblLabels[0]->text() == u"E";
}

// Takes the number of the double-clicked label and acts on 0 alone, changing it between "E" and
// empty.
void frmDbcDatabaseODBC::ToggleSwitch(int label)
{
    if (label != 0)
        return;
    lblLabels[0]->setText(SwitchOn() ? QString() : QStringLiteral("E"));
}

// Replaces the entries of the former source with what is known about the new one. The password is
// left empty, so focus goes there when a user name was found, and to the database box otherwise.
void frmDbcDatabaseODBC::cboDatasourceClick()
{
    const QString source = cboDatasource->currentText();
    txtDatabase->clear();
    txtUserName->clear();
    txtPassword->clear();
    txtDatabase->setText(ReadOdbcSourceKey(source, QStringLiteral("database")));
    txtUserName->setText(RememberedOdbcUser(source));
    if (!txtUserName->text().isEmpty())
        txtPassword->setFocus();
    else
        txtDatabase->setFocus();
}

// The checks come before the first assignment to the connection or the settings, so refused
// entries leave both as they were. The return value tells the caller whether it may go on to open.
bool frmDbcDatabaseODBC::ApplyEntries()
{
    // Without a source the other entries have nothing to belong to, so they are emptied before the
    // connect string is built from them.
    if (cboDatasource->currentText().isEmpty()) {
        txtDatabase->clear();
        txtUserName->clear();
        txtPassword->clear();
    }
    const std::optional<QString> connect = db::BuildOdbcConnectString(
        txtUserName->text(), txtPassword->text(), txtDatabase->text(), SwitchOn());
    // Both must pass: an empty optional means the user, password or database could not be put into
    // a connect string, and the source name is tested on its own.
    if (!connect || !db::IsPlainOdbcName(cboDatasource->currentText())) {
        Utility().ShowMessage(ApplicationTitle(), Texts().Text(u"DbOdbcNameRefusedText"),
                              vbExclamation);
        return false;
    }
    DatabaseConnection &c = Connection();
    GeneralSettings &s = App().settings;
    // The source name ends up in three places with the same value: gDatasourceName,
    // gODBCDatasource and gDatabaseName.
    c.gConnectString = *connect;
    c.gDatasourceName = cboDatasource->currentText();
    s.gODBCDatasource = c.gDatasourceName;
    c.gDatabaseName = s.gODBCDatasource;
    s.gODBCDatabase = txtDatabase->text();
    s.gODBCUserName = txtUserName->text();
    s.gODBCPassword = txtPassword->text();
    c.gDbConnect = db::ConnectText(db::KindId::Odbc);
    return true;
}

bool frmDbcDatabaseODBC::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < 5; ++i) {
            // Each label passes on its own number; ToggleSwitch sorts out which one counts.
            if (watched == lblLabels[i])
                ToggleSwitch(i);
        }
    } else if (event->type() == QEvent::FocusIn) {
        // from the caret to the end of the text, as Shift+End
        if (auto *box = qobject_cast<QLineEdit *>(watched)) {
            // The filter runs before the box handles the focus event, which may set a selection of
            // its own, so this one waits for the next turn of the event loop. Naming box as the
            // context drops the call if the box is destroyed first. With the caret at 3 in a text
            // of 8, from is 3 and the 5 characters after it are selected.
            QTimer::singleShot(0, box, [box] {
                const int from = box->cursorPosition();
                box->setSelection(from, int(box->text().size()) - from);
            });
        }
    }
    return QDialog::eventFilter(watched, event);
}

// One dialog object serves all the rounds, which is how the entries outlive a refusal or a failed
// opening; continue leads straight back to exec().
void ShowOdbcSourceDialog()
{
    EditorWindow *editor = TheEditor();
    frmDbcDatabaseODBC dialog(editor ? &editor->Frame() : nullptr);
    // a failed attempt brings the dialog back with the user's entries
    while (dialog.exec() == QDialog::Accepted) {
        if (!dialog.ApplyEntries())
            continue;
        // The tool to open for is read from the shared connection, so gOdbcTarget has to be set
        // before this function is called. For a value other than the three named tools the entries
        // stay stored and nothing is opened.
        const auto tool = static_cast<DatabaseTool>(Connection().gOdbcTarget);
        if (tool != DatabaseTool::TablePages && tool != DatabaseTool::IdcPages &&
            tool != DatabaseTool::DataForm)
            return;
        if (OpenDatabaseForTool(tool))
            return;
    }
    // Reached when the user cancels. An earlier round may have put a source name here although its
    // opening failed, so the name is cleared.
    Connection().gDatabaseName.clear();
}

} // namespace tav
