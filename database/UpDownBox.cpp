/*
 * A spin box with free text: validation accepts everything, and only a step interprets the text,
 * through LeadingNumber. Typing, setText and steps all change the line edit, whose signal is
 * passed on as textChanged.
 */
#include "database/UpDownBox.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace tav {

UpDownBox::UpDownBox(int minimum, int maximum, QWidget *parent)
    : QAbstractSpinBox(parent), m_minimum(minimum), m_maximum(maximum)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    connect(lineEdit(), &QLineEdit::textChanged, this, &UpDownBox::textChanged);
}

void UpDownBox::setText(const QString &text)
{
    lineEdit()->setText(text);
}

void UpDownBox::stepBy(int steps)
{
    const double current = LeadingNumber(text());
    // Rounds down first, so "3.7" steps up to 4 and down to 2. Clamping before the integer
    // conversion keeps huge numbers convertible, and text behind the number is dropped.
    const double next =
        std::clamp(std::floor(current) + steps, double(m_minimum), double(m_maximum));
    setText(QString::number(qint64(next)));
    selectAll();
}

QValidator::State UpDownBox::validate(QString &, int &) const
{
    return QValidator::Acceptable;
}

void UpDownBox::fixup(QString &) const {}

QAbstractSpinBox::StepEnabled UpDownBox::stepEnabled() const
{
    if (!isEnabled())
        return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

double LeadingNumber(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const qsizetype digitsFrom = i;
    // isDigit also accepts digits of other scripts, hence the ASCII limit.
    while (i < n && text[i].isDigit() && text[i].unicode() < 128)
        ++i;
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128)
            ++i;
    }
    // No digit was found, as in "-" or "."; ".5" passes.
    if (i == digitsFrom || (i == digitsFrom + 1 && text[digitsFrom] == u'.'))
        return 0;
    qsizetype end = i;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype expFrom = j;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128)
            ++j;
        // An exponent counts only with digits: "1e5x" gives 100000, "2em" gives 2.
        if (j > expFrom)
            end = j;
    }
    bool ok = false;
    const double value = text.mid(start, end - start).toDouble(&ok);
    // A number too large for a double, such as "1e999", gives 0.
    return ok && std::isfinite(value) ? value : 0;
}

} // namespace tav
