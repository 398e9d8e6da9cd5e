/*
 * Inserts object-model items, some of which need an address first. The caller's table gives the
 * kind of address for an operation; that kind sets the dialog's title and browse filter, and the
 * accepted text passes through AddressForScript to become the first value handed to the engine. An
 * operation without a kind skips the dialog and goes straight to the engine.
 */
#include "platform/ScriptObjectItems.h"

#include "platform/CommonDialogs.h"
#include "platform/EngineCatalogue.h"
#include "platform/HtmlEngine.h"
#include "platform/HtmlItemDialog.h"
#include "platform/InsertionEngine.h"
#include "platform/JavaScriptEngine.h"
#include "platform/Platform.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tav {

namespace {

QString TitleOf(AddressKind kind, bool french)
{
    switch (kind) {
    case AddressKind::Picture:
        return french ? QStringLiteral("Image") : QStringLiteral("Picture");
    case AddressKind::ImageMap:
        return french ? QStringLiteral("Carte côté serveur") : QStringLiteral("Server-side map");
    case AddressKind::Script:
        return french ? QStringLiteral("Fichier de script") : QStringLiteral("Script file");
    case AddressKind::Channel:
        return french ? QStringLiteral("Chaîne") : QStringLiteral("Channel");
    // None has no title of its own and shares the page's; InsertObjectModelItem opens no dialog
    // for it.
    case AddressKind::Page:
    case AddressKind::None:
        break;
    }
    return french ? QStringLiteral("Page") : QStringLiteral("Page");
}

QString FilterOf(AddressKind kind, bool french)
{
    // A filter alternates labels and patterns separated by bars. This part starts with a bar so
    // that it can follow any of the others: the French script filter reads JavaScript
    // (*.js)|*.js|Tous (*.*)|*.*.
    const QString all =
        french ? QStringLiteral("|Tous (*.*)|*.*") : QStringLiteral("|All (*.*)|*.*");
    switch (kind) {
    case AddressKind::Picture:
        return (french ? QStringLiteral("Images") : QStringLiteral("Pictures")) +
               QStringLiteral(" (*.gif;*.jpg;*.jpeg;*.png)|*.gif;*.jpg;*.jpeg;*.png") + all;
    case AddressKind::ImageMap:
        return (french ? QStringLiteral("Cartes") : QStringLiteral("Image maps")) +
               QStringLiteral(" (*.map;*.imp)|*.map;*.imp") + all;
    case AddressKind::Script:
        return QStringLiteral("JavaScript (*.js)|*.js") + all;
    case AddressKind::Channel:
        return (french ? QStringLiteral("Chaînes") : QStringLiteral("Channels")) +
               QStringLiteral(" (*.cdf)|*.cdf") + all;
    case AddressKind::Page:
    case AddressKind::None:
        break;
    }
    return QStringLiteral("Pages (*.htm;*.html;*.asp;*.shtml)|*.htm;*.html;*.asp;*.shtml") + all;
}

} // namespace

// The four widgets are const pointers, so they are created in the initialiser list; the dialog is
// their parent and deletes them.
frmScriptAddress::frmScriptAddress(QWidget *parent, int language, AddressKind kind,
                                   const QString &startFolder)
    : QDialog(parent), Address(new QLineEdit(this)), cmdBrowse(new QPushButton(this)),
      cmdOk(new QPushButton(this)), cmdCancel(new QPushButton(this)), m_language(language),
      m_kind(kind), m_startFolder(startFolder)
{
    const bool french = language == 1;
    setObjectName(QStringLiteral("frmScriptAddress"));
    setWindowTitle(TitleOf(kind, french));
    Address->setObjectName(QStringLiteral("Address"));
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setText(french ? QStringLiteral("&Parcourir...") : QStringLiteral("&Browse..."));
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { Browse(); });

    auto *row = new QHBoxLayout;
    row->addWidget(Address, 1);
    row->addWidget(cmdBrowse);
    // the label's mnemonic reaches the address through its buddy
    auto *label =
        new QLabel(french ? QStringLiteral("&Adresse :") : QStringLiteral("&Address:"), this);
    label->setBuddy(Address);
    auto *form = new QFormLayout;
    form->addRow(label, row);
    // The helper is given the address of HitOk, the flag InsertObjectModelItem reads once exec()
    // has returned.
    LayOutItemDialog(*this, form, cmdOk, cmdCancel, &HitOk, language);

    // The address starts empty and no textChanged has come yet, so OK is disabled by hand. From
    // then on the trimmed text decides, and blanks alone keep it disabled.
    cmdOk->setEnabled(false);
    connect(Address, &QLineEdit::textChanged, this,
            [this](const QString &text) { cmdOk->setEnabled(!text.trimmed().isEmpty()); });
}

void frmScriptAddress::Browse()
{
    CommonDialog dialog;
    dialog.DialogTitle = windowTitle();
    dialog.InitDir = m_startFolder;
    dialog.Filter = FilterOf(m_kind, m_language == 1);
    // The flag asks for an existing file, but only when browsing; an address typed into the box is
    // not checked for existence.
    dialog.Flags = cdl::OFNHideReadOnly | cdl::OFNFileMustExist;
    // Cancelling keeps whatever was typed. Setting the text fires textChanged, which enables OK
    // for a browsed file just as for a typed one.
    if (Dialogs().ShowOpen(dialog, this) && !dialog.FileName.isEmpty())
        Address->setText(dialog.FileName);
}

QString AddressForScript(ProjectInsertionEngine &engine, const QString &markup,
                         const QString &address)
{
    // OK accepts blanks around an address, so they are trimmed here. The reference is worked out
    // before any escaping, so that PageReference sees the plain path and not its escaped form.
    const QString reference = engine.PageReference(address.trimmed());
    if (FirstValueInAttribute(markup))
        return HtmlEngine::AttributeValue(reference);
    return JavaScriptStringText(reference);
}

bool InsertObjectModelItem(ProjectInsertionEngine &engine,
                           const QHash<QString, AddressKind> &addresses, const QString &operation,
                           const QStringList &values)
{
    // An operation the table does not list gets None by default, and is treated like one listed
    // with None.
    const AddressKind kind = addresses.value(operation, AddressKind::None);
    if (kind == AddressKind::None)
        return engine.InsertOperation(operation, values);
    QPlainTextEdit *box = engine.TargetTextBox();
    // The dialog takes its parent from the box's window, so a missing target has to be caught
    // before it is built.
    if (!box)
        return false;
    frmScriptAddress dialog(box->window(), engine.Language(), kind, engine.DefaultFolder());
    dialog.exec();
    if (!dialog.HitOk)
        return false;
    // The item's markup decides how the address is escaped, so without the item nothing can be
    // inserted even after OK.
    const EngineItem *item = engine.Catalogue().findOperation(operation);
    if (!item)
        return false;
    // The address goes in front, which moves the caller's values up by one: with values a and b,
    // the address fills place 1, a fills place 2 and b place 3.
    return engine.InsertOperation(
        operation,
        QStringList{AddressForScript(engine, item->markup, dialog.Address->text())} + values);
}

} // namespace tav
