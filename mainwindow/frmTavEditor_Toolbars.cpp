// The four toolbars, stacked under the menu bar in their order, and the status bar.

#include "mainwindow/frmTavEditor.h"

#include "core/ProgramImages.h"
#include "core/Twips.h"
#include "documents/CommandStates.h"
#include "mainwindow/CommandTable.h"
#include "mainwindow/ToolbarPictures.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace tav {

static void FillToolbar(QToolBar &bar, const QString &name, ControlArray &array,
                        QHash<QString, QIcon> &images, QHash<QAction *, bool> &designEnabled)
{
    bar.setObjectName(name);
    bar.setMovable(false);
    bar.setFloatable(false);
    bar.setToolButtonStyle(Qt::ToolButtonIconOnly);
    // small pictures keep each bar about 420 twips high
    bar.setIconSize(QSize(16, 16));
    array.clear();
    array.append(nullptr); // buttons count from 1
    for (const CommandRow *button : Commands().RowsOf(name)) {
        QAction *action = nullptr;
        if (button->action == CommandAction::Separator) {
            action = bar.addSeparator();
        } else {
            QIcon picture = ButtonPicture(button->key);
            if (button->picture > 0)
                images.insert(QString::number(button->picture), picture);
            action = bar.addAction(picture, button->key);
            action->setProperty("Key", button->key);
            if (!button->french.isEmpty())
                action->setToolTip(button->french);
            // a button that shows only a picture is announced by its tooltip, in the language
            // of the interface and as the state changes it ("Undo Bold"), never by its key
            if (QWidget *widget = bar.widgetForAction(action)) {
                auto name = [action, widget] {
                    if (!action->toolTip().isEmpty())
                        widget->setAccessibleName(action->toolTip());
                };
                name();
                QObject::connect(action, &QAction::changed, widget, name);
            }
            // the command has no handler until it is connected
            designEnabled.insert(action, !button->off);
            action->setEnabled(false);
            action->setProperty(NoCommandProperty, true);
        }
        action->setObjectName(button->objectName());
        if (button->hidden)
            action->setVisible(false);
        Q_ASSERT(array.size() == button->index);
        array.append(action);
    }
}

void frmTavEditor::BuildToolbars()
{
    struct Bar
    {
        QToolBar *bar;
        ControlArray *array;
    };
    const Bar bars[] = {
        {StandardToolbar, &StandardButtons},
        {HtmlTagsToolbar, &HtmlTagsButtons},
        {HtmlTagsToolbar2, &HtmlTagsButtons2},
        {ViewersToolbar, &ViewersButtons},
    };
    const QStringList names = Commands().toolbars;
    Q_ASSERT(names.size() == int(std::size(bars)));
    bool first = true;
    for (int i = 0; i < int(std::size(bars)) && i < names.size(); ++i) {
        const Bar &b = bars[i];
        FillToolbar(*b.bar, names[i], *b.array, GlobalImages, m_designEnabled);
        // each bar on its own row, in this order from the top
        if (!first)
            addToolBarBreak(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, b.bar);
        first = false;
    }

    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(true);
    ProgressBar->setFormat(QString());
    QAction *place = ViewersToolbar->addWidget(ProgressBar);
    place->setObjectName(ControlName("ViewersToolbar", 13));
    place->setProperty("Key", QStringLiteral("ProgressBar"));
    ViewersButtons.append(place);
}

QAction *frmTavEditor::ButtonByKey(const ControlArray &buttons, const QString &key) const
{
    for (QAction *action : buttons) {
        if (action && action->property("Key").toString() == key)
            return action;
    }
    return nullptr;
}

void frmTavEditor::PlaceProgressBar()
{
    // The bar keeps its place's width and stays inside the toolbar's row of buttons.
    ProgressBar->setFixedWidth(TwipsToPixels(6855));
    const int rowHeight = ViewersToolbar->iconSize().height();
    ProgressBar->setFixedHeight(qMax(8, rowHeight - 2));
}

void frmTavEditor::BuildStatusBar()
{
    StatusBarPanel1->setObjectName(QStringLiteral("StatusBarPanel1"));
    // the first panel takes the free width and keeps its text centred
    StatusBarPanel1->setAlignment(Qt::AlignCenter);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->addWidget(StatusBarPanel1, 1);
}

void frmTavEditor::BuildImages()
{
    struct Named
    {
        const char *key;
        int standard; // a QStyle::StandardPixmap; -1: our own picture
    };
    const Named named[] = {
        {"Script", QStyle::SP_FileIcon},
        {"ScriptObject", -1},
        {"ScriptProperty", -1},
        {"ScriptMethod", -1},
        {"Ferme", QStyle::SP_DirClosedIcon},
        {"Ouvert", QStyle::SP_DirOpenIcon},
        {"Http", QStyle::SP_DriveNetIcon},
        {"Mail", -1},
        {"News", -1},
        {"Telnet", QStyle::SP_ComputerIcon},
        {"File", QStyle::SP_FileIcon},
        {"Dossier", QStyle::SP_DirIcon},
        {"Site", QStyle::SP_DriveNetIcon},
        {"Cle", -1},
        {"Close", QStyle::SP_DirClosedIcon},
        {"Open", QStyle::SP_DirOpenIcon},
        {"Link", QStyle::SP_FileLinkIcon},
        {"Phone", -1},
        {"Mms", QStyle::SP_MediaPlay},
        {"Vdo", QStyle::SP_MediaPlay},
    };
    for (const Named &n : named) {
        const QString key = QLatin1String(n.key);
        GlobalImages.insert(key, n.standard >= 0 ? StandardIcon(QStyle::StandardPixmap(n.standard))
                                                 : ButtonPicture(key));
    }
}

} // namespace tav
