#include "database/UpDownBox.h"

#include "database/LeadingNumber.h"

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

} // namespace tav
