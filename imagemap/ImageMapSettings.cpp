/*
 * Carries the map syntax and the recent pictures between the settings store and the editor's menu.
 * While the editor runs, the menu items are themselves the picture list: the data holds the path
 * and visibility marks a used position. Loading and adding both fill positions from the first
 * without gaps, which the search for a free one relies on.
 */
#include "imagemap/ImageMapSettings.h"

#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "imagemap/ImageMapValues.h"
#include "imagemap/frmImkMain.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"

#include <QAction>

namespace tav {

static const QString kConfiguration = QStringLiteral("Configuration");
static const QString kSyntaxKey = QStringLiteral("MapMakerSyntax");
static const QString kRecents = QStringLiteral("Recents Files");

static QString PictureKey(int position)
{
    return QStringLiteral("Picture%1").arg(position);
}

// For positions 1 to 4 the prefix is three characters, as in "&2 "; AddRecentPicture cuts it off
// with mid(3) to get the name back.
static void SetPosition(QAction &item, int position, const QString &name, const QString &path)
{
    item.setText(u'&' + QString::number(position) + u' ' + name);
    item.setData(path);
    item.setVisible(true);
}

void LoadImageMapSettings(frmImkMain &editor)
{
    ImageMapValues &values = MapValues();
    values.gMapMakerSyntax = ReadSetting(kSyntaxKey, QStringLiteral("Cern"), kConfiguration);
    const QString word = values.gMapMakerSyntax.toUpper();
    // Item 0 is the fallback. "Html" on a page that cannot take it checks item 0 but leaves the
    // stored word alone, while an unknown word is replaced.
    int checked = 0;
    if (word == u"NCSA")
        checked = 1;
    else if (word == u"HTML")
        checked = values.gMapHtmlAllowed ? 2 : 0;
    else if (word != u"CERN")
        values.gMapMakerSyntax = QStringLiteral("CERN");
    for (int i = 0; i < 3; ++i)
        editor.mnuSyntaxeItem[i]->setChecked(i == checked);

    // missing pictures are dropped and the others move up without gaps
    int count = 0;
    for (int key = 1; key <= 4; ++key) {
        const QString path = ReadSetting(PictureKey(key), QString(), kRecents);
        if (path.isEmpty() || !Utility().FileExists(path))
            continue;
        // Items 5 to 8 hold the pictures: if Picture1 is gone, Picture2 lands in item 5 as number
        // 1.
        ++count;
        editor.mnuFichierItem[4]->setVisible(true);
        SetPosition(*editor.mnuFichierItem[count + 4], count, Utility().NameWithoutPath(path),
                    path);
    }
}

void SaveImageMapSettings(const frmImkMain &editor)
{
    WriteSetting(kConfiguration, kSyntaxKey, MapValues().gMapMakerSyntax);
    // Unused positions are written empty, so that paths stored earlier do not return.
    for (int position = 1; position <= 4; ++position) {
        const QAction *item = editor.mnuFichierItem[position + 4];
        WriteSetting(kRecents, PictureKey(position),
                     item->isVisible() ? item->data().toString() : QString());
    }
}

void frmImkMain::AddRecentPicture()
{
    const QString path = m_picturePath;
    if (path.isEmpty())
        return;
    mnuFichierItem[4]->setVisible(true);
    int used = 0;
    while (used < 4 && mnuFichierItem[used + 5]->isVisible())
        ++used;
    // two files may differ only in letter case: paths are compared exactly
    int found = 0;
    for (int p = 1; p <= used; ++p) {
        if (mnuFichierItem[p + 4]->data().toString() == path) {
            found = p;
            break;
        }
    }
    if (found == 1)
        return;
    // the entries above the picture (all of them when it is new) move down by one, each
    // keeping the name it shows
    const int last = found ? found : qMin(used + 1, 4);
    // Runs from the bottom up, so each entry is copied before it is overwritten.
    for (int q = last; q >= 2; --q) {
        const QAction *from = mnuFichierItem[q + 3];
        SetPosition(*mnuFichierItem[q + 4], q, from->text().mid(3), from->data().toString());
    }
    SetPosition(*mnuFichierItem[5], 1, Utility().DisplayName(path), path);
}

} // namespace tav
