#pragma once

#include <QString>

#include <ostream>

// Readable texts in the failure messages, one definition for every test binary: line breaks
// and tabs are shown, so that texts of several lines compare at a glance.
inline void PrintTo(const QString &text, std::ostream *out)
{
    QString shown = text;
    shown.replace(u'\\', QStringLiteral("\\\\"));
    shown.replace(u'\n', QStringLiteral("\\n"));
    shown.replace(u'\t', QStringLiteral("\\t"));
    *out << '"' << shown.toStdString() << '"';
}
