// The four toolbars, stacked under the menu bar in their order, and the status bar.

#include "mainwindow/frmTavEditor.h"

#include "core/Twips.h"
#include "mainwindow/ToolbarPictures.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <span>

namespace tav {

namespace {

enum State : unsigned { Normal = 0, Off = 1, Hidden = 2 };

// One button: its number on the toolbar (from 1), its key and picture; a row without a key is
// a separator.
struct Button
{
    int index;
    const char *key = nullptr; // UTF-8
    int image = 0;             // number in GlobalImages
    unsigned state = Normal;
};

const Button kStandard[] = {
    {1},
    {2, "Nouveau", 1},
    {3, "MinHtml", 2},
    {4},
    {5, "Ouvrir Fichier", 3},
    {6, "Insérer Fichier", 4, Off},
    {7, "Enregistrer", 5, Off},
    {8},
    {9, "Imprimer", 6, Off},
    {10},
    {11, "Couper", 7, Off},
    {12, "Copier", 8, Off},
    {13, "Coller", 9, Off},
    {14, "Effacer", 10, Off},
    {15},
    {16, "Annuler", 11, Off},
    {17, "Répéter", 12, Off},
    {18},
    {19, "Chercher", 13, Off},
    {20, "Remplacer", 14, Off},
    {21},
    {22, "Polices", 15},
    {23},
    {24, "Options", 16},
    {25, "Gestion des Fichiers de Données", 17},
    {26, "Aide", 18},
    {27, "A Propos De", 19},
    {28, "Support Technique", 20},
    {29},
};

const Button kHtmlTags[] = {
    {1},
    {2, "Wizards", 21},
    {3},
    {4, "Html", 22, Off},
    {5, "Head", 23, Off},
    {6, "Title", 24, Off},
    {7, "Body", 25, Off},
    {8, "FrameSet", 26, Off},
    {9, "Frame", 27, Off},
    {10, "Floating Frame", 28, Off},
    {11},
    {12, "Address", 29, Off},
    {13, "Comment", 30, Off},
    {14, "Anchor", 31, Off},
    {15, "Link", 32, Off},
    {16, "MailTo", 33, Off},
    {17},
    {18, "Bold", 34, Off},
    {19, "Italic", 35, Off},
    {20, "Underlined", 36, Off},
    {21, "Strike", 37, Off},
    {22, "Center", 38, Off},
    {23},
    {24, "Basefont", 39, Off},
    {25, "Font", 40, Off},
    {26},
    {27, "Table", 41, Off},
    {28, "Form", 42, Off},
    {29, "Liste", 43, Off},
    {30},
};

const Button kHtmlTags2[] = {
    {1},
    {2, "Image", 44, Off},
    {3, "Figure", 45, Hidden},
    {4, "AviVideo", 46, Off},
    {5, "BgSound", 47, Off},
    {6, "Marquee", 48, Off},
    {7},
    {8, "Style Sheet", 49, Off},
    {9},
    {10, "Applet", 50, Off},
    {11, "ActiveX Object", 51, Off},
    {12, "ActiveX Object Parameter", 52, Off},
    {13, "JavaScript", 53, Off},
    {14, "Ssi", 54, Off | Hidden},
    {15},
    {16, "Html Characters", 55, Off},
    {17, "Math Characters", 56, Off},
    {18, "Date / Hour", 57, Off},
    {19, "Html Updates", 58, Off},
    {20},
    {21, "StripTags", 59, Off},
    {22},
    {23, "Pax.Url Manager", 60},
    {24, "Pax.Image Maper", 61},
    {25, "Pax.Data", 62},
    {26, "Pax.DataForm", 63},
    {27, "Pax.Project Manager", 65},
    {28},
    {29, "Register ActiveX", 64},
    {30},
};

// The viewers are off until a document is open; the built-in viewer shows only when it exists.
// Button 13 is the place of the progress bar.
const Button kViewers[] = {
    {1},
    {2, "TaveloViewer", 0, Off | Hidden},
    {3, "Netscape", 0, Off},
    {4, "Microsoft", 0, Off},
    {5, "NCSA", 0, Off},
    {6, "Oracle", 0, Off},
    {7, "Quaterdeck", 0, Off},
    {8, "NetManage", 0, Off},
    {9, "Sun", 0, Off},
    {10, "Cello", 0, Off},
    {11, "Other", 0, Off},
    {12},
};

} // namespace

static void FillToolbar(QToolBar &bar, const char *name, std::span<const Button> buttons,
                        ControlArray &array, QHash<QString, QIcon> &images,
                        QHash<QAction *, bool> &designEnabled)
{
    bar.setObjectName(QLatin1String(name));
    bar.setMovable(false);
    bar.setFloatable(false);
    bar.setToolButtonStyle(Qt::ToolButtonIconOnly);
    // small pictures keep each bar about 420 twips high
    bar.setIconSize(QSize(16, 16));
    array.clear();
    array.append(nullptr); // buttons count from 1
    for (const Button &button : buttons) {
        QAction *action = nullptr;
        if (!button.key) {
            action = bar.addSeparator();
        } else {
            const QString key = QString::fromUtf8(button.key);
            QIcon picture = ButtonPicture(key);
            if (button.image > 0)
                images.insert(QString::number(button.image), picture);
            action = bar.addAction(picture, key);
            action->setProperty("Key", key);
            designEnabled.insert(action, !(button.state & Off));
            action->setEnabled(false);
        }
        action->setObjectName(ControlName(name, button.index));
        if (button.state & Hidden)
            action->setVisible(false);
        Q_ASSERT(array.size() == button.index);
        array.append(action);
    }
}

void frmTavEditor::BuildToolbars()
{
    struct Bar
    {
        QToolBar *bar;
        const char *name;
        std::span<const Button> buttons;
        ControlArray *array;
    };
    const Bar bars[] = {
        {StandardToolbar, "StandardToolbar", kStandard, &StandardButtons},
        {HtmlTagsToolbar, "HtmlTagsToolbar", kHtmlTags, &HtmlTagsButtons},
        {HtmlTagsToolbar2, "HtmlTagsToolbar2", kHtmlTags2, &HtmlTagsButtons2},
        {ViewersToolbar, "ViewersToolbar", kViewers, &ViewersButtons},
    };
    bool first = true;
    for (const Bar &b : bars) {
        FillToolbar(*b.bar, b.name, b.buttons, *b.array, GlobalImages, m_designEnabled);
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
    QStyle *style = QApplication::style();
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
        GlobalImages.insert(key, n.standard >= 0
                                     ? style->standardIcon(QStyle::StandardPixmap(n.standard))
                                     : ButtonPicture(key));
    }
}

} // namespace tav
