#pragma once

#include <QString>

#include <exception>
#include <string>

namespace tav {

// The error a class raises from one of its members: the object-error base plus the class's
// own number, with a text naming the class and member.
class ObjectError : public std::exception
{
public:
    static constexpr qint32 ObjectErrorBase = -2147221504;

    ObjectError(qint32 number, const QString &source, const QString &description);

    qint32 Number() const { return m_number; }
    const QString &Source() const { return m_source; }
    const QString &Description() const { return m_description; }
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    qint32 m_number;
    QString m_source;
    QString m_description;
    std::string m_what;
};

// Throws ObjectError numbered ObjectErrorBase + n, with text as both source and description.
[[noreturn]] void RaiseObjectError(int n, const QString &text);

} // namespace tav
