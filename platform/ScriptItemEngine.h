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
    // How the markup refers to a chosen file: from the page (PageReference), as a path unless
    // the engine says the item takes a URL.
    virtual QString FileReference(const EngineItem &item, const QString &file);

public:
    // A text as the inside of a double-quoted VBScript string: a quote doubled, a line break
    // joined as vbCrLf, and what would end the script block around it ("</", "<!--",
    // "<script", "%>") cut in two strings.
    static QString VbScriptStringText(const QString &text);
    // The reference as it goes into the item's place: an attribute value of a tag (SRC="\1") as
    // HTML writes it, an include's path (file="\1") as it stands, else the inside of a script
    // string.
    static QString WrittenValue(const EngineItem &item, const QString &reference);
};

} // namespace tav
