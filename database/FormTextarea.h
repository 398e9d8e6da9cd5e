#pragma once

#include <QString>

namespace tav {

// A multi-line text box of a generated form: <textarea name="N" cols=C rows=R>V</textarea>.
// Browsers show an <input> of type "textarea" as a one-line box, so memo fields get the real
// element; the value is its content, with "&" and "<" written as entities. An empty cols or
// rows leaves that attribute out; a validation text, when given, is written as its error
// attribute.
QString FormTextarea(const QString &name, const QString &cols, const QString &rows,
                     const QString &value, const QString &error = {});

// A text as the value of an attribute of generated markup: in double quotes, its own double
// quotes written &quot; so that a value from a database cannot end the attribute early.
QString QuotedAttributeValue(const QString &text);

} // namespace tav
