#pragma once

#include <QString>

class QObject;
class QPlainTextEdit;

namespace tav {

class AspEngine;
class AttributeEngine;
class ColdFusionEngine;
class HtmlEngine;
class JavaScriptEngine;
class NetscapeEngine;
class ObjectModelEngine;
class ScriptPadEngine;
class SsiEngine;
class VbScriptEngine;

// The ten insertion engines of the main window. A null member is an engine that does not
// exist (before the load, after the unload): every procedure below passes over it.
struct EngineSet
{
    AspEngine *AspCtl = nullptr;
    ObjectModelEngine *HomCtl = nullptr;
    SsiEngine *SsiCtl = nullptr;
    JavaScriptEngine *JsCtl = nullptr;
    VbScriptEngine *VbsCtl = nullptr;
    ScriptPadEngine *ScrCtl = nullptr;
    HtmlEngine *HtmlCtl = nullptr;
    AttributeEngine *AttrsCtl = nullptr;
    ColdFusionEngine *CfmCtl = nullptr;
    NetscapeEngine *NetNavCtl = nullptr;
};

// Creates the ten engines, owned by `owner`.
EngineSet CreateEngines(QObject *owner);

// What the binding needs of the active document window; Texte null when the active window
// is not a document.
struct ActiveDocumentView
{
    QPlainTextEdit *Texte = nullptr;
    QString CompletePath;
};

// The procedures below keep the engines in step with the active document, the current
// project (App().project), the settings (App().settings, App().gLangue) and the count of
// open documents (App().gDocCount). A value is pushed only when it changed, except where
// a procedure says otherwise; a change of letter case is a change.

// The active document's text box, the font, the project flag, folder and document path.
void BindEnginesToActiveDocument(const EngineSet &engines, const ActiveDocumentView &active);
// The language, the data-file paths and the start folders, each engine compared on its own.
void ApplySettingsToEngines(const EngineSet &engines);
// The project flag, when the HTML engine's differs from `open`.
void SetEnginesProjectOpen(const EngineSet &engines, bool open);
// The editor font, when the HTML engine's differs from it.
void SetEnginesFontName(const EngineSet &engines);
// The language on the shared components, every engine and the built-in viewer, unconditionally.
void SetEnginesLanguage(const EngineSet &engines);

} // namespace tav
