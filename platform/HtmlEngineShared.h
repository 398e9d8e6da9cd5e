#pragma once

#include <QString>

namespace tav {

class frmHtmlAttributes;

// Shows an attribute dialog over the page; false when the user cancelled.
bool Ask(frmHtmlAttributes &dialog);

// The file a dialog names, as the page refers to it.
QString Reference(const QString &documentPath, const QString &file);

} // namespace tav
