#pragma once

#include <QList>
#include <QStatusBar>

class QLabel;

namespace tav {

// The status bar of a document window, with six panels counted from 1: the caret line, a
// column panel that is never written, the modified mark (the wide one), and the caps-lock,
// num-lock and insert indicators.
class DocumentStatusBar final : public QStatusBar
{
    Q_OBJECT
public:
    explicit DocumentStatusBar(QWidget *parent = nullptr);

    static constexpr int PanelCount = 6;
    // The text of the caret-line panel for a 1-based line, from the start on.
    static QString CaretLineText(int line);
    // Panel 1 to 6; null for any other index.
    QLabel *Panels(int index) const;
    QString PanelText(int index) const;
    void setPanelText(int index, const QString &text);

signals:
    // A click on the bar.
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QList<QLabel *> m_panels;
};

} // namespace tav
