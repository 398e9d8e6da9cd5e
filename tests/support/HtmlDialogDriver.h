/*
 * Answers the dialogs that HTML operations open, so that tests can run those operations
 * unattended. The operation's name decides which dialog type to expect, and OnNextModal then
 * clicks its button from inside the dialog's own event loop. The call must therefore come before
 * the operation, which blocks while its dialog is open.
 */
#pragma once

#include "platform/HtmlDialogFields.h"
#include "platform/frmHtmlAttributes.h"
#include "platform/frmHtmlCharacters.h"
#include "platform/frmHtmlImage.h"
#include "platform/frmHtmlMeta.h"
#include "platform/frmHtmlTable.h"
#include "tests/support/ModalDriver.h"

#include <QPushButton>
#include <QSet>
#include <QString>

namespace tav::test {

// The HTML engine operations that ask in a dialog of attributes before inserting.
inline bool AsksForAttributes(const QString &operation)
{
    // Built once, on the first call. A name counts when it is either here or known to
    // HtmlDialogFields.
    static const QSet<QString> operations = {
        QStringLiteral("TagHyperlink"), QStringLiteral("TagMailTo"),
        QStringLiteral("TagAnchorName"), QStringLiteral("TagBody"), QStringLiteral("TagForm"),
        QStringLiteral("TagFrameSet"), QStringLiteral("TagFrame"),
        QStringLiteral("TagFloatingFrame"), QStringLiteral("TagObject"),
        QStringLiteral("TagApplet"), QStringLiteral("TagEmbed"), QStringLiteral("TagObjectParam"),
        QStringLiteral("TagAppletParam"), QStringLiteral("TagAviVideo"),
        QStringLiteral("TagBgSound"), QStringLiteral("TagMarquee"), QStringLiteral("TagBase"),
        QStringLiteral("TagIsIndex"), QStringLiteral("TagLink"), QStringLiteral("TagFont"),
        QStringLiteral("TagBaseFont"), QStringLiteral("MathArray"), QStringLiteral("MathAbove"),
        QStringLiteral("MathBelow"), QStringLiteral("MathItem"),
    };
    return operations.contains(operation) || HtmlDialogFields::Shared().asks(operation);
}

// Accepts the next dialog of attributes as it stands.
inline void AcceptNextAttributesDialog()
{
    OnNextModal<frmHtmlAttributes>([](frmHtmlAttributes &d) { d.cmdOk->click(); });
}

// Accepts, as it stands, the dialog the operation is about to open (if it opens one).
inline void AcceptNextHtmlDialog(const QString &operation)
{
    // These four operations have dialog types of their own; the rest share frmHtmlAttributes. A
    // name that matches no branch queues nothing, because a driver left waiting for a dialog that
    // never comes fails the test after five seconds.
    if (operation == u"TagTable")
        OnNextModal<frmHtmlTable>([](frmHtmlTable &d) { d.cmdOk->click(); });
    else if (operation == u"TagImage")
        OnNextModal<frmHtmlImage>([](frmHtmlImage &d) { d.cmdOk->click(); });
    else if (operation == u"TagMeta")
        OnNextModal<frmHtmlMeta>([](frmHtmlMeta &d) { d.cmdOk->click(); });
    else if (operation == u"HtmlCharacters")
        OnNextModal<frmHtmlCharacters>([](frmHtmlCharacters &d) { d.cmdInsert->click(); });
    else if (AsksForAttributes(operation))
        AcceptNextAttributesDialog();
}

} // namespace tav::test
