#pragma once

#include <QString>

namespace tav {

// A multi-line text box of a generated form: <textarea name="N" rows=R cols=C>V</textarea>, or
// with cols before rows where the form's own lines give them that way. Browsers show an <input>
// of type "textarea" as a one-line box, so memo fields get the real element; the value is its
// content, with "&" and "<" written as entities. An empty cols or rows leaves that attribute
// out; a validation text, when given, is written as its error attribute.
enum class TextareaSize { RowsFirst, ColsFirst };
QString FormTextarea(const QString &name, const QString &cols, const QString &rows,
                     const QString &value, const QString &error = {},
                     TextareaSize order = TextareaSize::RowsFirst);

// A text as the value of an attribute of generated markup: in double quotes, its own double
// quotes written &quot; so that a value from a database cannot end the attribute early.
QString QuotedAttributeValue(const QString &text);

} // namespace tav
