/*
 * Walks markup once from left to right and returns the first problem it meets, or an empty string.
 * A stack of lower-case names holds the elements still open: an opening tag pushes its name, a
 * closing tag must match the top, and names left at the end are a problem too. Comments, the
 * doctype and the bodies of script and style are stepped over, so their characters are not judged
 * as text.
 */
#pragma once

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace tav::test {

// Reads markup as HTML 4.01 is written: every element but the empty ones (META, LINK, BR,
// IMG, HR, FRAME...) closed in order, attribute values quoted with no '"' or '<' inside, every
// '&' an entity, no '<' or '>' in text, SCRIPT and STYLE bodies that do not end early. Empty
// when the markup passes; else what is wrong, and where.
inline QString WellFormedProblem(const QString &markup)
{
    // These names are never pushed on the stack, so a closing tag for one of them is reported as
    // closing the wrong element.
    static const QSet<QString> empty = {
        QStringLiteral("meta"), QStringLiteral("link"),  QStringLiteral("br"),
        QStringLiteral("img"),  QStringLiteral("hr"),    QStringLiteral("frame"),
        QStringLiteral("base"), QStringLiteral("input"), QStringLiteral("col"),
        QStringLiteral("area"), QStringLiteral("param"), QStringLiteral("basefont")};
    // \G ties the match to the offset given. Without it the search would run on: in "a & b &amp;"
    // the bare sign at 2 would pass because of the entity at 6.
    static const QRegularExpression entity(QStringLiteral("\\G&(#[0-9]+|[A-Za-z][A-Za-z0-9]*);"));
    static const QRegularExpression tag(QStringLiteral(
        "\\G<(/?)([A-Za-z][A-Za-z0-9]*)((?:\\s+[A-Za-z-]+(?:=\"[^\"<]*\")?)*)\\s*>"));
    static const QRegularExpression attribute(QStringLiteral("([A-Za-z-]+)(?:=\"([^\"<]*)\")?"));
    QStringList open;
    qsizetype i = 0;
    auto where = [&](qsizetype at) {
        return QStringLiteral(" at %1: ").arg(at) + markup.mid(at, 40);
    };
    auto entityOk = [&](const QString &text, qsizetype at) {
        for (qsizetype k = 0; k < text.size(); ++k) {
            if (text[k] == u'&' && !entity.match(text, k).hasMatch())
                return QStringLiteral("bare '&'") + where(at);
        }
        return QString();
    };
    while (i < markup.size()) {
        const QChar c = markup[i];
        if (c == u'>')
            return QStringLiteral("bare '>'") + where(i);
        if (c == u'&') {
            if (!entity.match(markup, i).hasMatch())
                return QStringLiteral("bare '&'") + where(i);
            // One step is enough, since the rest of the entity passes as plain text.
            ++i;
            continue;
        }
        if (c != u'<') {
            ++i;
            continue;
        }
        if (markup.mid(i, 4) == u"<!--") {
            const qsizetype end = markup.indexOf(QStringLiteral("-->"), i + 4);
            if (end < 0)
                return QStringLiteral("comment never ends") + where(i);
            i = end + 3;
            continue;
        }
        if (markup.mid(i, 9).compare(u"<!DOCTYPE", Qt::CaseInsensitive) == 0) {
            i = markup.indexOf(u'>', i) + 1;
            continue;
        }
        const QRegularExpressionMatch m = tag.match(markup, i);
        if (!m.hasMatch())
            return QStringLiteral("unreadable tag") + where(i);
        const QString name = m.captured(2).toLower();
        auto attributes = attribute.globalMatch(m.captured(3));
        while (attributes.hasNext()) {
            // An attribute without a value gives an empty capture, which passes.
            const QString problem = entityOk(attributes.next().captured(2), i);
            if (!problem.isEmpty())
                return problem;
        }
        i = m.capturedEnd();
        if (!m.captured(1).isEmpty()) {
            // With nothing open, value(-1) yields an empty string, so the message can still be
            // built.
            if (open.isEmpty() || open.last() != name)
                return QStringLiteral("</%1> closes %2").arg(name, open.value(open.size() - 1)) +
                       where(m.capturedStart());
            open.removeLast();
            continue;
        }
        if (empty.contains(name))
            continue;
        if (name == u"script" || name == u"style") {
            // The first "</" in the body must be the element's own closing tag. For script that
            // tag is 6 + 3 = 9 characters.
            const qsizetype end = markup.indexOf(u"</", i);
            if (end < 0 ||
                markup.mid(end, name.size() + 3).toLower() != QStringLiteral("</") + name + u'>')
                return name + QStringLiteral(" ends early") + where(i);
            i = end + name.size() + 3;
            continue;
        }
        open << name;
    }
    if (!open.isEmpty())
        return QStringLiteral("never closed: ") + open.join(u' ');
    return {};
}

} // namespace tav::test
