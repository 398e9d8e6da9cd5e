#pragma once

#include "platform/FitToContents.h"
#include "tests/support/WholeText.h"

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QWidget>

namespace tav::test {

// The room a shown line edit gives its text, measured from its width: less its frame, and
// less the two pixels QLineEdit keeps on each side of the text.
inline int ShownTextRoom(const QLineEdit &edit)
{
    const int frame = edit.hasFrame()
                          ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit)
                          : 0;
    const QMargins text = edit.textMargins();
    return edit.width() - 2 * frame - text.left() - text.right() - 4;
}

// A shown window laid out for its contents: every text field shows TextFieldCharacters
// average characters (or its whole allowed length), every label its whole text, and the
// window is as wide as its title needs.
inline void ExpectFitsContents(const QWidget &window)
{
    SCOPED_TRACE(window.objectName().toStdString() + " \"" + window.windowTitle().toStdString() +
                 "\"");
    for (const QLineEdit *edit : window.findChildren<QLineEdit *>()) {
        if (!edit->isVisibleTo(&window) || edit->isReadOnly() ||
            qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            continue;
        const int characters = qMin(edit->maxLength(), TextFieldCharacters);
        EXPECT_GE(ShownTextRoom(*edit), characters * edit->fontMetrics().averageCharWidth())
            << edit->parentWidget()->objectName().toStdString() << "/"
            << edit->objectName().toStdString() << " is " << edit->width() << " wide";
    }
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty() || label->wordWrap() ||
            !label->pixmap().isNull())
            continue;
        EXPECT_GE(label->width(), label->minimumSizeHint().width())
            << "label \"" << label->text().toStdString() << "\" is cut";
    }
    // the title's own text, bold, and room for at least the icon and a close button
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    EXPECT_GE(window.width(),
              metrics.horizontalAdvance(window.windowTitle()) + 2 * metrics.height())
        << "the title needs more";
    EXPECT_GE(window.width(), TitleBarWidth(window, window.windowTitle()));
    // and every other text of the window whole
    for (const QString &fault : CutTexts(window))
        ADD_FAILURE() << fault.toStdString();
}

} // namespace tav::test
