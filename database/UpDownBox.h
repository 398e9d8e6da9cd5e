#pragma once

#include <QAbstractSpinBox>

namespace tav {

// A text box with an up-down control: the text is free (nothing typed is refused or changed),
// and the arrows step the number it begins with by 1 within the range.
class UpDownBox final : public QAbstractSpinBox
{
    Q_OBJECT
public:
    UpDownBox(int minimum, int maximum, QWidget *parent);

    void setText(const QString &text);
    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

signals:
    void textChanged(const QString &text);

protected:
    StepEnabled stepEnabled() const override;

private:
    int m_minimum;
    int m_maximum;
};

// The number a text begins with (after blanks: a sign, digits, a decimal point, an exponent);
// 0 for a text that does not begin with a number.
double LeadingNumber(const QString &text);

} // namespace tav
