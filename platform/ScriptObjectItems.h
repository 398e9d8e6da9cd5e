#pragma once

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>

class QLineEdit;
class QPushButton;

namespace tav {

class ProjectInsertionEngine;

// What kind of file an object-model item refers to, which decides the file filter of its
// address dialog.
enum class AddressKind {
    None,     // the item asks for nothing
    Page,     // a page (window.open, location.href ...)
    Picture,  // an image's source
    ImageMap, // a server-side image-map file
    Script,   // a script file (.js)
    Channel,  // a channel definition (.cdf)
};

// The small dialog in which an object-model item asks for the address it refers to: typed, or
// a file browsed for from the engine's start folder. OK stays disabled while the address is
// empty.
class frmScriptAddress final : public QDialog
{
    Q_OBJECT
public:
    // language: 1 French, else English; startFolder: where browsing starts.
    frmScriptAddress(QWidget *parent, int language, AddressKind kind, const QString &startFolder);

    QLineEdit *const Address;
    QPushButton *const cmdBrowse;
    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;
    bool HitOk = false;

private:
    void Browse();
    int m_language;
    AddressKind m_kind;
    QString m_startFolder;
};

// The address as it goes into the item: a file chosen on disk referred to from the page
// (PageReference), anything typed as it stands; then written for its place: an attribute value
// of a tag (src="\1") as HTML writes it, else the inside of a double-quoted script string.
QString AddressForScript(ProjectInsertionEngine &engine, const QString &markup,
                         const QString &address);

// Inserts the engine's item of `operation`. When the table gives the operation a kind of
// address, the address dialog comes first and fills the item's first value; Cancel inserts
// nothing. Other values fill the following places as they stand. False when nothing was
// inserted.
bool InsertObjectModelItem(ProjectInsertionEngine &engine,
                           const QHash<QString, AddressKind> &addresses, const QString &operation,
                           const QStringList &values = {});

} // namespace tav
