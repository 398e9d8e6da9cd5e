#include "search/SearchDialogs.h"

#include "core/AppState.h"
#include "core/Twips.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tav {

void FixSearchDialogSize(QDialog &dialog, int widthTwips, int heightTwips)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const QSize hint = dialog.layout() ? dialog.layout()->sizeHint() : dialog.sizeHint();
    dialog.setFixedSize(hint.expandedTo(QSize(TwipsToPixels(widthTwips),
                                              TwipsToPixels(heightTwips))));
}

void SetSearchCaptions(std::initializer_list<std::pair<QWidget *, QStringView>> captions)
{
    for (const auto &[control, entry] : captions) {
        const QString text = Texts().TextIn(entry, App().gLangue);
        if (auto *frame = qobject_cast<QGroupBox *>(control))
            frame->setTitle(text);
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setText(text);
        else
            control->setWindowTitle(text);
    }
}

void FillFrame(QGroupBox &frame, std::initializer_list<QWidget *> controls, bool sideBySide)
{
    QBoxLayout *layout = sideBySide ? static_cast<QBoxLayout *>(new QHBoxLayout(&frame))
                                    : new QVBoxLayout(&frame);
    layout->setContentsMargins(6, 4, 6, 4);
    for (QWidget *control : controls)
        layout->addWidget(control);
}

void ConnectSearchOptions(QObject &context, QCheckBox &chkCase, QCheckBox &chkWholeWord,
                          const std::array<QRadioButton *, 2> &optDirection)
{
    QObject::connect(&chkCase, &QCheckBox::clicked, &context,
                     [box = &chkCase] { App().find.gFindMatchCase = box->isChecked() ? 1 : 0; });
    QObject::connect(&chkWholeWord, &QCheckBox::clicked, &context, [box = &chkWholeWord] {
        App().find.gFindWholeWord = box->isChecked() ? 1 : 0;
    });
    for (int index = 0; index < 2; ++index)
        QObject::connect(optDirection[index], &QRadioButton::clicked, &context,
                         [index] { App().find.gFindDirection = index; });
}

void KeepSearchTextAndCase(const QComboBox &CFind, const QCheckBox &chkCase)
{
    App().find.gFindText = CFind.currentText();
    App().find.gFindMatchCase = chkCase.isChecked() ? 1 : 0;
}

} // namespace tav
