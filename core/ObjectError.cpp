#include "core/ObjectError.h"

namespace tav {

ObjectError::ObjectError(qint32 number, const QString &source, const QString &description)
    : m_number(number), m_source(source), m_description(description),
      m_what(description.toStdString())
{
}

void RaiseObjectError(int n, const QString &text)
{
    // Wraps like the 32-bit error number it stands for instead of overflowing.
    const auto number = qint32(quint32(ObjectError::ObjectErrorBase) + quint32(n));
    throw ObjectError(number, text, text);
}

} // namespace tav
