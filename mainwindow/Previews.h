#pragma once

#include <QString>

namespace tav {

class frmTavDocument;

// Previews of the active page: in the built-in viewer, or in one of the external viewers whose
// program paths are settings. A viewer reads the page as it was last saved; a page that was never
// saved is shown from a copy of its text in a temporary folder that goes at exit.

// The path to hand a viewer for the page: its own file, or the temporary copy of an untitled
// page's text (rewritten on each call).
QString PreviewPathOf(const frmTavDocument &document);

// While the open project previews through its test server, a path inside the project's folder
// becomes the page's address there; any other path stays as it is.
QString MapToTestServer(const QString &path);

// For a server page, asks for a query string and appends it ("?" in front when it has none);
// any other path comes back unchanged. Empty when the user cancels.
QString AppendQueryStringForServerPage(const QString &pathOrUrl);

// What a typed query string becomes once appended: trimmed, "?" in front, and the characters
// an address cannot hold percent-encoded.
QString QueryStringSuffix(const QString &typed);

// Shows the path or address in the built-in viewer, created at first use and kept until exit.
// A failure is reported in a warning box.
void ViewInBuiltInBrowser(const QString &pathOrUrl);
// The built-in viewer on the page.
void ViewDocumentInBuiltInBrowser(const frmTavDocument &document);
// What an external viewer is given for a path: its test-server address, then a server page's
// query string; empty when the user cancels the query string.
QString ExternalViewerAddress(const QString &path);
// Starts the viewer program on the page; nothing is reported when it fails, and nothing starts
// when the user cancels the query string.
void ViewInExternalBrowser(const QString &viewerPath, const frmTavDocument &document);

// Hands the previews of a path to the tools that cannot see the main window (the project
// explorer): the built-in viewer, and what an external viewer is given.
void ProvidePreviewsOfPaths();

// The viewers toolbar's button of that key on the page: the built-in viewer, an external viewer
// whose path is set, or the refusal beep.
void PreviewByViewerKey(const QString &key, const frmTavDocument &document);

} // namespace tav
