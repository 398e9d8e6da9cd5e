/*
 * Builds a row of text panels and gives access to them by an index counted from 1. Reads and
 * writes both go through the same range check, so an index outside the row reads as empty text and
 * a write to it is dropped.
 */
#include "documents/DocumentStatusBar.h"

#include <QLabel>
#include <QMouseEvent>

namespace tav {

DocumentStatusBar::DocumentStatusBar(QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    const QString design[PanelCount] = {
        CaretLineText(1),      QStringLiteral("C: 1"), QString(),
        QStringLiteral("MAJ"), QStringLiteral("NUM"),  QStringLiteral("INS")};
    // The loop counts from 0 while callers count from 1: i == 2 is panel 3, which has no minimum
    // width and gets the stretch.
    for (int i = 0; i < PanelCount; ++i) {
        auto *panel = new QLabel(design[i], this);
        panel->setObjectName(QStringLiteral("Panels(%1)").arg(i + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setMinimumWidth(i == 2 ? 0 : 48);
        // the modified mark takes the room the others leave
        addWidget(panel, i == 2 ? 1 : 0);
        m_panels << panel;
    }
}

QString DocumentStatusBar::CaretLineText(int line)
{
    return QStringLiteral("L : %1").arg(line);
}

QLabel *DocumentStatusBar::Panels(int index) const
{
    // Index 6 gives m_panels[5]; 0 and 7 give null.
    return index >= 1 && index <= PanelCount ? m_panels[index - 1] : nullptr;
}

QString DocumentStatusBar::PanelText(int index) const
{
    QLabel *panel = Panels(index);
    return panel ? panel->text() : QString();
}

void DocumentStatusBar::setPanelText(int index, const QString &text)
{
    if (QLabel *panel = Panels(index))
        panel->setText(text);
}

void DocumentStatusBar::mousePressEvent(QMouseEvent *event)
{
    // The base class handles the press before the listeners of Click run.
    QStatusBar::mousePressEvent(event);
    emit Click();
}

} // namespace tav
