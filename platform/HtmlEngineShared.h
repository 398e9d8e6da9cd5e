#pragma once

#include <QString>

namespace tav {

class frmHtmlAttributes;

// Shows an attribute dialog over the page; false when the user cancelled.
bool Ask(frmHtmlAttributes &dialog);

} // namespace tav
