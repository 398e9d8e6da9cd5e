#pragma once

#include "platform/InsertionEngine.h"

namespace tav {

struct EngineItem;

// Common ground of the server-side script engines (VBScript, ASP): one operation per item,
// and items whose markup has a place for a file (\1 in the catalogue) ask for it first in a
// small dialog whose Browse starts in DefaultFolder. The file goes in as the page refers to
// it; Cancel, or OK with nothing given, inserts nothing.
class ScriptItemEngine : public ProjectInsertionEngine
{
    Q_OBJECT
public:
    using ProjectInsertionEngine::ProjectInsertionEngine;

    // Whether the item asks for a file before it is inserted.
    static bool AsksForFile(const EngineItem &item);

protected:
    // Inserts the item of that operation, asking for its file first where it has one.
    void InsertScriptItem(const QString &operation);

    // The Browse filter of the item's file ("Pages (*.htm;*.asp)|*.htm;*.asp"), in the
    // engine's language; "All files" is added after it.
    virtual QString FileFilter(const EngineItem &item) const = 0;
    // How the markup refers to a chosen file: relative to the page when the page has a path,
    // as typed otherwise; as a path (PathFromPage) unless the engine says the item takes a URL.
    virtual QString FileReference(const EngineItem &item, const QString &file) const;

    // The reference from the page to a file as a URL, as the HTML markup writes it.
    QString RelativeToPage(const QString &file) const;
    // The same as a path, for what the server reads from its disk (Server.MapPath, includes):
    // a space stays a space there, where a URL writes %20.
    QString PathFromPage(const QString &file) const;
};

} // namespace tav
