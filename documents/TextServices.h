#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tav {

class UZRfc;
class frmTavDocument;
struct CommonDialog;

// Whether the text holds App().documents.gTagToCheck (an opening such as "<html"), compared
// without case; the answer is also left in gTagFound.
bool DocumentContainsTag(const QPlainTextEdit &textBox);
// Whether the text has the skeleton of a page: html, head and title openings and a style, body
// or frameset opening. Leaves gTagFound with the answer and Find Next searching down.
bool CheckDocumentSkeleton(const QPlainTextEdit &textBox);

// Removes every tag: each "<" up to and with its ">" (to the end of the text when no ">"
// follows), as one undoable change (code 8). Asks first unless noConfirm.
void StripAllTags(frmTavDocument &document, bool noConfirm = false);

// The head of a generated page in place of the selection: document type, html and head.
void InsertDoctypeAndHead(QPlainTextEdit &textBox);
// The title line (with the author when the settings put the author into pages).
void InsertTitleTag(QPlainTextEdit &textBox);
// The TITLE line and an H1 heading of the same text.
void InsertTitleAndHeading(QPlainTextEdit &textBox);
// Kinds of generated page, added to the Generator value.
namespace page_kind {
constexpr int UrlManager = 2;
constexpr int Data = 3;
constexpr int DataForm = 4;
constexpr int DataIdc = 5;
} // namespace page_kind
// The META lines of a generated page: content type, generator, author (when the settings put
// the author into pages), last update.
void InsertMetaTags(QPlainTextEdit &textBox, int kind);

// Replaces the selection by the HTML entity of the character. Unless skipUndo, the change is
// recorded as a typed key of the active document (its snapshot was taken by the caller).
void InsertCharacterEntity(QPlainTextEdit &textBox, int code, bool skipUndo = false);
void InsertCharacterEntity(QLineEdit &textBox, int code, bool skipUndo = false);

// True when the path holds "../".
bool HasParentDirReference(const QString &path);
// The address of a project file on the test server: the server address (with "http://" in
// front when it has no scheme of its own) followed by the path inside the project folder.
// A path outside the project folder is given back as it is.
QString LocalPathToSiteUrl(const QString &path);

// The colour dialog; the chosen colour goes into the box as HTML colour text, and the sample
// shows it. Cancelled: nothing changes.
void PickColorIntoTextBox(QLineEdit &colourBox, QWidget &sample, CommonDialog &dialog,
                          UZRfc &dataControl);
// The sample's text takes the colour (a colour number).
void ShowSampleColor(QWidget &sample, qint32 color);

// Tools > ActiveX Component Registration: picks a file and reports that it could not be
// registered. This system has no component model that a file could register itself with, so
// the file is never loaded or run.
void RegisterActiveXComponent(CommonDialog &dialog);

} // namespace tav
