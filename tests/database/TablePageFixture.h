/*
 * Gives the table-page tests a common start: a small shop database in memory, an editor that
 * reports the loaded documents, and global state set back to its defaults. SetUp puts the editor
 * and the database behind the global accessors, so the code under test finds them without being
 * handed them. Tests then open recordsets through Connection() or click rows with ClickRow.
 * TearDown closes the connection and deletes the documents while the editor is still set.
 */
#pragma once

#include "database/DatabaseConnection.h"
#include "database/MemoryRecordset.h"

#include "core/AppState.h"
#include "core/EditorWindow.h"
#include "documents/TextBox.h"
#include "documents/frmTavDocument.h"
#include "platform/UZRfc.h"
#include "tests/support/PlatformFixture.h"

#include <QApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QMainWindow>

#include <memory>

namespace tav::test {

// The main window as the table-page tool sees it: the newest document window is the active one.
class TablePageEditor final : public EditorWindow
{
public:
    QMainWindow frame;
    UZRfc rfc;
    QStringList items;

    QMainWindow &Frame() override { return frame; }
    void Load() override {}
    // Null when no document is loaded. Otherwise the last of LoadedDocuments, so a page that a
    // build has just added is the active one without any call to activate it.
    QWidget *ActiveForm() const override
    {
        const QList<frmTavDocument *> loaded = frmTavDocument::LoadedDocuments();
        return loaded.isEmpty() ? nullptr : loaded.last();
    }
    QList<QWidget *> DocumentWindows() const override
    {
        QList<QWidget *> windows;
        for (frmTavDocument *doc : frmTavDocument::LoadedDocuments())
            windows << doc;
        return windows;
    }
    bool CloseDocumentAtExit(QWidget *) override { return true; }
    int ListWidth() const override { return 0; }
    UZRfc *RfcControl() override { return &rfc; }
    QStringList *ItemList() override { return &items; }
};

// A database of tables held in memory.
class MemoryDatabase final : public db::FileDatabase
{
public:
    // Values are matched to fields by position, so a record needs one value per field, in the same
    // order.
    struct Table
    {
        QString name;
        QList<db::Field> fields;
        db::Records records;
    };
    explicit MemoryDatabase(QList<Table> tables)
        : FileDatabase(QStringLiteral("/data/shop"), QStringLiteral("dBASE IV;")),
          m_tables(std::move(tables))
    {
    }

protected:
    QStringList TableNames() const override
    {
        QStringList names;
        for (const Table &t : m_tables)
            names << t.name;
        return names;
    }
    // Names are compared exactly, case included. The caller gets copies, so reading leaves
    // m_tables as it was; an unknown name throws ObjectNotFound with the name as its detail.
    std::pair<QList<db::Field>, db::Records> ReadTable(const QString &table) const override
    {
        for (const Table &t : m_tables) {
            if (t.name == table)
                return {t.fields, t.records};
        }
        throw db::DatabaseError(db::err::ObjectNotFound, table);
    }

private:
    QList<Table> m_tables;
};

inline db::Field MakeField(const char *name, int type, int size = 0)
{
    db::Field f;
    f.Name = QString::fromLatin1(name);
    f.Type = type;
    f.Size = size;
    return f;
}

// The shop's "Items": every kind of value the cells show, an OLE field and a Null.
inline MemoryDatabase::Table ItemsTable()
{
    using namespace db;
    MemoryDatabase::Table t;
    t.name = QStringLiteral("Items");
    t.fields = {MakeField("Id", dbLong, 4),        MakeField("Name", dbText, 50),
                MakeField("Price", dbCurrency, 8), MakeField("Url", dbText, 255),
                MakeField("Photo", dbLongBinary),  MakeField("InStock", dbBoolean, 1),
                MakeField("Note", dbMemo)};
    // Ink is stored after Pen but sorts before it, so an order by Name can be told from the stored
    // order. Tests count on two records, seven fields and Ink's Null in both Price and Note.
    t.records = {
        {1, QStringLiteral("Pen"), 1.5, QStringLiteral("http://a.b/x?q=\"1\""),
         QByteArray("\x89PNG"), true, QStringLiteral("<b>new</b>")},
        {2, QStringLiteral("Ink"), QVariant(), QStringLiteral("not a url"), QByteArray("GIF"),
         false, QVariant()},
    };
    return t;
}

inline MemoryDatabase::Table EmptyTable()
{
    MemoryDatabase::Table t;
    t.name = QStringLiteral("Empty");
    t.fields = {MakeField("Code", db::dbText, 10)};
    return t;
}

// The lines of a golden text, each ended by CR LF.
inline QString CrLfLines(std::initializer_list<const char *> lines)
{
    QString text;
    for (const char *line : lines)
        text += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return text;
}

// A click on the list's row of that text, as the mouse makes it (a press on the viewport, then
// the release that raises the item click).
inline void ClickRow(QTreeWidget &list, const QString &text,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     Qt::MouseButton button = Qt::LeftButton)
{
    const QList<QTreeWidgetItem *> rows = list.findItems(text, Qt::MatchExactly);
    // A failed ASSERT leaves only this function, not the test that called it; the click is then
    // not sent.
    ASSERT_EQ(rows.size(), 1) << text.toStdString();
    // The rectangle is in viewport coordinates, which is why both events go to the viewport. The
    // list should be shown first, so that its rows are laid out.
    const QPoint at = list.visualItemRect(rows.first()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, list.viewport()->mapToGlobal(at), button,
                      button, modifiers);
    QApplication::sendEvent(list.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, list.viewport()->mapToGlobal(at), button,
                        Qt::NoButton, modifiers);
    QApplication::sendEvent(list.viewport(), &release);
}

class TablePageFixture : public PlatformFixture
{
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        App() = AppState{};
        // The expected cell texts, such as 1.5 and 3/5/24, are written the United States way,
        // whatever the machine's own locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SetTheEditor(&editor);
        DatabaseConnection &c = Connection();
        c.Close();
        c = DatabaseConnection{};
        c.gDbConnect = QStringLiteral("dBASE IV;");
        c.gDatabase = std::make_unique<MemoryDatabase>(QList{ItemsTable(), EmptyTable()});
    }
    void TearDown() override
    {
        Connection().Close();
        for (frmTavDocument *doc : frmTavDocument::LoadedDocuments())
            delete doc;
        // The editor is a member of this fixture, so the global pointer to it must be gone before
        // the fixture is.
        SetTheEditor(nullptr);
        App() = AppState{};
        QLocale::setDefault(QLocale::system());
        PlatformFixture::TearDown();
    }

    // The document's text with the line breaks it is saved with (CR LF).
    static QString Saved(const frmTavDocument &doc)
    {
        return doc.Texte->Text().replace(u'\n', QStringLiteral("\r\n"));
    }

    TablePageEditor editor;
};

} // namespace tav::test
