/*
 * Extends the program prompt so that OK passes the chosen path and name to the application list,
 * as a new or a rewritten row.
 */
#include "core/frmTavSelectApp.h"

#include "core/OptionsLists.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"

#include <QLineEdit>
#include <QPushButton>

namespace tav {

frmTavSelectApp::frmTavSelectApp(ApplicationRows &rows, QWidget *parent)
    : ProgramPrompt(parent, u"SelectAppCaption"), m_rows(rows)
{
    setObjectName(QStringLiteral("frmTavSelectApp"));
    connect(cmdOk, &QPushButton::clicked, this, [this] { Accept(); });
}

void frmTavSelectApp::Accept()
{
    const UtilityLibrary &u = Utility();
    const QString path = COther->text();
    // With another Tag no row changes, yet the prompt still closes as accepted.
    if (Tag == u"New" || Tag == u"Edit")
        m_rows.vbAddFileItem(u.WithBackslash(u.FolderOf(path)), u.DisplayName(path),
                             COtherName->text(), Tag == u"New");
    accept();
}

} // namespace tav
