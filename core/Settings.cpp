/*
 * Reads the general settings from the store into the shared values and writes them back, both
 * driven by one table. Each row of the table pairs a key with a function that loads its text and
 * one that produces the text to save. LoadSettings runs the rows in order, then the checks that
 * join two keys, and only then applies placement and menus to the main window. SaveSettings walks
 * the same rows and writes the file once at the end. The database password passes through the
 * table too, but is kept in the keyring.
 */
#include "core/Settings.h"

#include "core/AppState.h"
#include "core/ApplicationTitle.h"
#include "core/DataFolders.h"
#include "core/EditorWindow.h"
#include "core/Global.h"
#include "core/Keyring.h"
#include "core/MenuCaptions.h"
#include "platform/OptionalTools.h"
#include "platform/Platform.h"
#include "platform/ShellFolders.h"
#include "platform/TextProvider.h"
#include "platform/UtilityLibrary.h"

#include <QAction>
#include <QDir>
#include <QLocale>

#include <cmath>
#include <functional>
#include <vector>

namespace tav {

QString ReadSetting(const QString &Key, const QString &Default, const QString &Section)
{
    // The store takes the section first, while callers of this function give it last.
    return TheSettingsStore().value(Section, Key, Default);
}

// ---- Texts of values ------------------------------------------------------------------------

std::optional<double> ParseSettingNumber(const QString &text)
{
    QString number = text.trimmed();
    if (number.isEmpty())
        return std::nullopt;
    // A comma is read as the decimal point, so "10,5" written under a French locale loads under
    // any other. There are no thousands separators: "1,234.5" becomes "1.234.5" and is refused.
    number.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    // "inf" and "nan" are read as numbers by QLocale, so they have to be turned away separately.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> ParseSettingWhole(const QString &text, qint64 min, qint64 max)
{
    const std::optional<double> number = ParseSettingNumber(text);
    if (!number)
        return std::nullopt;
    // The value is rounded before the range is checked: with a maximum of 255, "255.4" is accepted
    // as 255 and "255.6" is refused as 256. The halves 2.5 and 3.5 give 2 and 4.
    const double whole = std::nearbyint(*number); // halves go to the even neighbour
    // The bounds are compared as doubles, before the conversion, because converting a double that
    // does not fit into a qint64 is undefined.
    if (whole < double(min) || whole > double(max))
        return std::nullopt;
    return qint64(whole);
}

std::optional<bool> ParseSettingBoolean(const QString &text)
{
    // The words of both languages are accepted whatever the current locale, so settings saved
    // under one load under the other.
    const QString word = text.trimmed();
    for (const char16_t *yes : {u"True", u"Vrai"}) {
        if (word.compare(QStringView(yes), Qt::CaseInsensitive) == 0)
            return true;
    }
    for (const char16_t *no : {u"False", u"Faux"}) {
        if (word.compare(QStringView(no), Qt::CaseInsensitive) == 0)
            return false;
    }
    // Any number other than zero counts as true, so "-1" and "1" are both true and "0" is false.
    if (const std::optional<double> number = ParseSettingNumber(word))
        return *number != 0;
    return std::nullopt;
}

QString SettingBooleanText(bool value)
{
    // The word follows the default locale, not the interface language held in the application
    // state.
    if (QLocale().language() == QLocale::French)
        return value ? QStringLiteral("Vrai") : QStringLiteral("Faux");
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString SettingFontSizeText(double size)
{
    // Four decimals are written and the idle ones removed: 10.5 goes from "10.5000" to "10.5", and
    // 10 from "10.0000" to "10." and then "10". The point stops the loop before it can eat the
    // zero of 10.
    QString text = QString::number(size, 'f', 4);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    // The locale's decimal sign is put in last, since the trimming above looks for a full stop.
    return text.replace(u'.', QLocale().decimalPoint());
}

// ---- The table of the general settings ------------------------------------------------------

namespace {

constexpr double kDefaultFontSize = 9;
// The largest value of the fixed-point type the font size has always been kept in.
constexpr double kLargestFixedPoint = 922337203685477.0;

// What LoadSettings reads besides the shared values, and SaveSettings writes from the main
// window.
struct Context
{
    // The rows capture references to this object and to the settings, so it has to outlive the
    // table made from it and must not be copied in between.
    explicit Context(GeneralSettings &settings) : s(settings) {}
    GeneralSettings &s;
    // Null when there is no main window; the rows that describe the window then leave their stored
    // keys alone.
    EditorWindow *editor = nullptr;
    int windowState = 0;
    int left = 0, top = 0, height = 0, width = 0; // twips
    int listWidth = 0;
    // Index 0 is unused here and in the arrays below, so an index equals the number in the key's
    // name and the item in the menu array, where item 0 is the separator.
    QString recent[5];                // 1 to 4
    QString appName[11], appPath[11]; // 1 to 10
};

// One key: where it is, its default, how its text is read into its value (a text that cannot
// be read leaves the value as it was, then the key's check applies) and the text written for
// it (none: the key is left as it is stored).
struct Row
{
    QString section;
    QString key;
    QString defaultText;
    std::function<void(const QString &)> load;
    // An empty text is a value and replaces the stored one; only an absent value leaves the key
    // untouched.
    std::function<std::optional<QString>()> save;
};

// The two differ for numbers above 1: a stored "2" is true under NonZero and false under
// ExactlyOne.
enum class FlagCheck { NonZero, ExactlyOne };

Row TextRow(const char16_t *section, const char16_t *key, const QString &defaultText,
            QString &value)
{
    // The functions hold a reference to the setting itself, so loading writes straight into it and
    // saving takes its value at that moment.
    return {QString::fromUtf16(section), QString::fromUtf16(key), defaultText,
            [&value](const QString &text) { value = text; },
            [&value]() -> std::optional<QString> { return value; }};
}

// An 8-bit value that the program holds as a flag.
Row FlagRow(const char16_t *section, const char16_t *key, const char16_t *defaultText, bool &value,
            FlagCheck check)
{
    return {QString::fromUtf16(section), QString::fromUtf16(key), QString::fromUtf16(defaultText),
            [&value, check](const QString &text) {
                // A text that is no number from 0 to 255, such as "300", stands for the flag's
                // present value as 1 or 0, which passes either check unchanged.
                const qint64 number = ParseSettingWhole(text, 0, 255).value_or(value ? 1 : 0);
                value = check == FlagCheck::ExactlyOne ? number == 1 : number != 0;
            },
            [&value]() -> std::optional<QString> {
                return value ? QStringLiteral("1") : QStringLiteral("0");
            }};
}

// A whole number of the stored range [min, max]; with keepFrom..keepTo, a value outside
// those bounds becomes fallback.
Row WholeRow(const char16_t *section, const char16_t *key, const char16_t *defaultText, int &value,
             qint64 min, qint64 max, std::optional<std::pair<int, int>> keep = {}, int fallback = 0)
{
    return {QString::fromUtf16(section), QString::fromUtf16(key), QString::fromUtf16(defaultText),
            [&value, min, max, keep, fallback](const QString &text) {
                // Callers keep min and max within the range of int, which makes the conversion
                // lossless. A port of "70000" fails the range 1 to 65535 and leaves the previous
                // port.
                if (const std::optional<qint64> number = ParseSettingWhole(text, min, max))
                    value = int(*number);
                // This check also runs when the text could not be read, so a bad earlier value is
                // replaced as well. With bounds 1 to 4 and fallback 1, a stored "7" passes the
                // 16-bit range and then becomes 1.
                if (keep && (value < keep->first || value > keep->second))
                    value = fallback;
            },
            [&value]() -> std::optional<QString> { return QString::number(value); }};
}

Row BooleanRow(const char16_t *section, const char16_t *key, bool &value)
{
    // The default word is read as false under either language.
    return {QString::fromUtf16(section), QString::fromUtf16(key), QStringLiteral("Faux"),
            [&value](const QString &text) {
                if (const std::optional<bool> flag = ParseSettingBoolean(text))
                    value = *flag;
            },
            [&value]() -> std::optional<QString> { return SettingBooleanText(value); }};
}

Row FontSizeRow(double &value)
{
    return {QStringLiteral("Configuration"), QStringLiteral("FontSize"), QStringLiteral("9"),
            [&value](const QString &text) {
                // Unlike the other rows, this one does not keep the old value on bad text: "abc"
                // and "0" both give 9. A good size is rounded to the four decimals that saving
                // writes, so "10,12346" becomes 10.1235.
                const std::optional<double> size = ParseSettingNumber(text);
                // A size that cannot be read, or that no font can have, is the default one.
                if (!size || *size <= 0 || *size > kLargestFixedPoint)
                    value = kDefaultFontSize;
                else
                    value = std::round(*size * 10000) / 10000;
            },
            [&value]() -> std::optional<QString> { return SettingFontSizeText(value); }};
}

// A placement key in twips: read into the context, written from the main window's member
// only while the window was normal at exit.
Row PlacementRow(Context &c, const char16_t *key, const char16_t *defaultText, int &loaded,
                 qint16 EditorWindow::*member)
{
    return {QStringLiteral("Configuration"), QString::fromUtf16(key),
            QString::fromUtf16(defaultText),
            [&loaded](const QString &text) {
                // The range is that of the window's 16-bit members. The value goes into the
                // context first, because the window takes its whole placement in one call after
                // all rows have been read.
                if (const std::optional<qint64> twips = ParseSettingWhole(text, -32768, 32767))
                    loaded = int(*twips);
            },
            [&c, member]() -> std::optional<QString> {
                // In any other state the stored figures stay, so the last normal placement is not
                // overwritten by that of, say, a maximized window.
                if (!c.editor || c.editor->xWindowState != 0)
                    return std::nullopt;
                return QString::number(c.editor->*member);
            }};
}

QList<QAction *> MenuArray(const Context &c, const char *name)
{
    // An empty list tells the callers that save that there is nothing to read from, which is
    // different from an item that is hidden.
    if (!c.editor)
        return {};
    return c.editor->ControlArrays().value(QLatin1String(name));
}

// The password lives in the keyring. A value found in the settings file was stored in the
// clear by an earlier version: it is used, and moved to the keyring as soon as one answers.
void LoadPassword(GeneralSettings &s)
{
    SettingsStore &store = TheSettingsStore();
    const QString section = QStringLiteral("Database");
    const QString key = QStringLiteral("ODBCPassword");
    const QString name = QString::fromUtf16(ODBCPasswordSecret);
    const QString plain =
        store.userContains(section, key) ? store.value(section, key, {}) : QString();
    if (!plain.isEmpty()) {
        s.gODBCPassword = plain;
        // The clear copy is removed only after the keyring has accepted the password, so a failed
        // write cannot lose it. The file is saved at once instead of waiting for the next
        // SaveSettings.
        if (TheKeyring().WriteSecret(name, plain)) {
            s.keyringODBCPassword = plain;
            if (store.removeKey(section, key))
                store.save();
        } else {
            // No value here means that the keyring's content is unknown, which makes SavePassword
            // try to write the password again.
            s.keyringODBCPassword.reset();
        }
        return;
    }
    const Keyring::Answer answer = TheKeyring().ReadSecret(name);
    switch (answer.status) {
    case Keyring::Status::Found:
        s.gODBCPassword = answer.secret;
        s.keyringODBCPassword = answer.secret;
        break;
    case Keyring::Status::NotFound:
        s.gODBCPassword.clear();
        // An empty string, as opposed to no value, records that the keyring answered and holds no
        // password. An unchanged empty password then needs no keyring call when saving.
        s.keyringODBCPassword = QString();
        break;
    case Keyring::Status::Unavailable:
        // Not known this run: the database tools ask for it when they need it.
        s.keyringODBCPassword.reset();
        break;
    }
}

// Without a keyring the password is not stored at all; it is never written in the clear.
void SavePassword(GeneralSettings &s)
{
    SettingsStore &store = TheSettingsStore();
    const QString section = QStringLiteral("Database");
    const QString key = QStringLiteral("ODBCPassword");
    const QString name = QString::fromUtf16(ODBCPasswordSecret);
    const QString &password = s.gODBCPassword;

    bool keyringHolds = false;
    // The keyring is called only for a change. If "a" was loaded and the password is now "b", it
    // is written; if it is now empty, the secret is deleted; if it is still "a", nothing is sent.
    if (s.keyringODBCPassword && *s.keyringODBCPassword == password)
        keyringHolds = true;
    else if (!password.isEmpty())
        keyringHolds = TheKeyring().WriteSecret(name, password);
    else if (s.keyringODBCPassword)
        keyringHolds = TheKeyring().DeleteSecret(name); // the user cleared it
    // An empty password while the keyring was never reached leaves the keyring alone.
    if (keyringHolds)
        s.keyringODBCPassword = password;

    // An old clear value goes once the keyring has the password, or when it is out of date;
    // it stays only while it is the password and no keyring could take it.
    if (store.userContains(section, key)) {
        const QString plain = store.value(section, key, {});
        // If the file holds "old", the password is "new" and the keyring refuses it, the clear
        // text is removed all the same, being out of date. The removal reaches the disk with the
        // save at the end of SaveSettings.
        if (!plain.isEmpty() && (keyringHolds || plain != password))
            store.removeKey(section, key);
    }
}

// Every general key, in the order SaveSettings writes them.
std::vector<Row> GeneralRows(Context &c)
{
    // This is a reference to the settings the context refers to, so the functions that capture it
    // stay valid after this function has returned.
    GeneralSettings &s = c.s;
    std::vector<Row> rows;
    const QString none;

    rows.push_back(TextRow(u"User", u"Name", none, s.gUserName));
    rows.push_back(TextRow(u"User", u"Address", none, s.gUserAddress));
    rows.push_back(TextRow(u"User", u"E-mail", none, s.gUserEMail));
    rows.push_back(FlagRow(u"User", u"Default", u"0", s.gUserDefault, FlagCheck::ExactlyOne));

    Row httpUrl = TextRow(u"Hosts", u"HTTPUrl", none, s.gHTTPUrl);
    // Only the loading is replaced, to pass the address through TrimSlashes; the saving function
    // made by TextRow stays. An empty address skips the trimming.
    httpUrl.load = [&s](const QString &text) {
        s.gHTTPUrl = text.isEmpty() ? text : TrimSlashes(text);
    };
    Row ftpUrl = TextRow(u"Hosts", u"FTPUrl", none, s.gFTPUrl);
    ftpUrl.load = [&s](const QString &text) {
        s.gFTPUrl = text.isEmpty() ? text : TrimSlashes(text);
    };
    rows.push_back(TextRow(u"Hosts", u"HTTPName", none, s.gHTTPName));
    rows.push_back(httpUrl);
    rows.push_back(WholeRow(u"Hosts", u"HTTPPort", u"80", s.gHTTPPort, 1, 65535));
    rows.push_back(FlagRow(u"Hosts", u"HTTPDefault", u"0", s.gHTTPDefault, FlagCheck::ExactlyOne));
    rows.push_back(TextRow(u"Hosts", u"FTPName", none, s.gFTPName));
    rows.push_back(ftpUrl);
    rows.push_back(WholeRow(u"Hosts", u"FTPPort", u"21", s.gFTPPort, 1, 65535));
    rows.push_back(TextRow(u"Hosts", u"FTPLogin", none, s.gFTPLogin));

    // The language is read by Main, before anything else; it is written here.
    rows.push_back({QStringLiteral("Configuration"), QStringLiteral("Langue"), QStringLiteral("1"),
                    [](const QString &) {},
                    []() -> std::optional<QString> { return QString::number(App().gLangue); }});
    rows.push_back(TextRow(u"Configuration", u"FontName", QStringLiteral("Arial"), s.gFontName));
    rows.push_back(FontSizeRow(s.gFontSize));
    rows.push_back(BooleanRow(u"Configuration", u"FontBold", s.gFontBold));
    rows.push_back(BooleanRow(u"Configuration", u"FontItalic", s.gFontItalic));
    rows.push_back(FlagRow(u"Configuration", u"NewDocOnStartUp", u"1", s.gNewDocOnStartUp,
                           FlagCheck::NonZero));
    rows.push_back(
        FlagRow(u"Configuration", u"ShowUserTags", u"0", s.gShowUserTags, FlagCheck::ExactlyOne));
    rows.push_back(WholeRow(u"Configuration", u"LastListTab", u"1", s.gLastListTab, -32768, 32767,
                            std::pair{1, 4}, 1));
    rows.push_back(
        FlagRow(u"Configuration", u"ShowFullPath", u"0", s.gShowFullPath, FlagCheck::NonZero));
    rows.push_back(
        TextRow(u"Configuration", u"CharacterSet", QStringLiteral("ISO-8859-1"), s.gCharacterSet));
    rows.push_back(
        WholeRow(u"Configuration", u"SaveFormat", u"1", s.gSaveFormat, 0, 255, std::pair{1, 3}, 1));
    rows.push_back({QStringLiteral("Configuration"), QStringLiteral("WindowState"),
                    QStringLiteral("0"),
                    [&c](const QString &text) {
                        // Text that cannot be read leaves the state at 0, as the context starts.
                        if (const auto state = ParseSettingWhole(text, 0, 255))
                            c.windowState = int(*state);
                    },
                    [&c]() -> std::optional<QString> {
                        if (!c.editor)
                            return std::nullopt;
                        return QString::number(c.editor->xWindowState);
                    }});
    rows.push_back({QStringLiteral("Configuration"), QStringLiteral("ListWidth"),
                    QStringLiteral("3015"),
                    [&c](const QString &text) {
                        // The lower bound is one above the smallest int, so each accepted width
                        // fits the field.
                        if (const auto twips = ParseSettingWhole(text, -2147483647, 2147483647))
                            c.listWidth = int(*twips);
                    },
                    [&c]() -> std::optional<QString> {
                        if (!c.editor)
                            return std::nullopt;
                        return QString::number(c.editor->ListWidth());
                    }});
    rows.push_back(PlacementRow(c, u"WindowLeft", u"0", c.left, &EditorWindow::xWindowLeft));
    rows.push_back(PlacementRow(c, u"WindowTop", u"0", c.top, &EditorWindow::xWindowTop));
    rows.push_back(
        PlacementRow(c, u"WindowHeight", u"7350", c.height, &EditorWindow::xWindowHeight));
    rows.push_back(PlacementRow(c, u"WindowWidth", u"10830", c.width, &EditorWindow::xWindowWidth));

    rows.push_back(
        FlagRow(u"Toolbars", u"ShowMainToolbar", u"1", s.gShowMainToolbar, FlagCheck::NonZero));
    rows.push_back(FlagRow(u"Toolbars", u"ShowHtmlTagsToolbar", u"1", s.gShowHtmlTagsToolbar,
                           FlagCheck::NonZero));
    rows.push_back(FlagRow(u"Toolbars", u"ShowViewersToolbar", u"1", s.gShowViewersToolbar,
                           FlagCheck::NonZero));
    rows.push_back(
        FlagRow(u"Menus", u"ShowWizardsMenu", u"1", s.gShowWizardsMenu, FlagCheck::NonZero));
    rows.push_back(FlagRow(u"Menus", u"ShowMathMenu", u"1", s.gShowMathMenu, FlagCheck::NonZero));

    rows.push_back(TextRow(u"Html Viewers", u"Netscape", none, s.gViewerNetscape));
    rows.push_back(TextRow(u"Html Viewers", u"Microsoft", none, s.gViewerMicrosoft));
    rows.push_back(TextRow(u"Html Viewers", u"NCSA", none, s.gViewerNCSA));
    rows.push_back(TextRow(u"Html Viewers", u"Oracle", none, s.gViewerOracle));
    rows.push_back(TextRow(u"Html Viewers", u"Quaterdeck", none, s.gViewerQuaterdeck));
    rows.push_back(TextRow(u"Html Viewers", u"NetManage", none, s.gViewerNetManage));
    rows.push_back(TextRow(u"Html Viewers", u"Sun", none, s.gViewerSun));
    rows.push_back(TextRow(u"Html Viewers", u"Cello", none, s.gViewerCello));
    rows.push_back(TextRow(u"Html Viewers", u"Other", none, s.gViewerOther));
    rows.push_back(TextRow(u"Html Viewers", u"OtherName", none, s.gViewerOtherName));

    const QString root = DataRoot();
    // Without the shell-folder service the default for the shortcuts' folder is empty.
    const QString favorites = ThePlatform().shellFolders ? Folders().FavoritesFolder() : QString();
    rows.push_back(
        TextRow(u"Paths", u"HtmlFiles", root + QStringLiteral("Html Documents/"), s.gHtmlFiles));
    rows.push_back(
        TextRow(u"Paths", u"SsiFiles", root + QStringLiteral("Ssi Documents/"), s.gSsiFiles));
    rows.push_back(
        TextRow(u"Paths", u"DataFiles", root + QStringLiteral("Data Files/"), s.gDataFiles));
    rows.push_back(TextRow(u"Paths", u"DatabaseDefinition",
                           root + QStringLiteral("Database Definition/"), s.gDatabaseDefinition));
    rows.push_back(
        TextRow(u"Paths", u"PictureFiles", root + QStringLiteral("Pictures/"), s.gPictureFiles));
    rows.push_back(
        TextRow(u"Paths", u"SoundFiles", root + QStringLiteral("Sounds/"), s.gSoundFiles));
    rows.push_back(
        TextRow(u"Paths", u"MovieFiles", root + QStringLiteral("Movies/"), s.gMovieFiles));
    rows.push_back(
        TextRow(u"Paths", u"AppletFiles", root + QStringLiteral("Applets/"), s.gAppletFiles));
    rows.push_back(
        TextRow(u"Paths", u"OtherFiles", root + QStringLiteral("Other Files/"), s.gOtherFiles));
    rows.push_back(
        TextRow(u"Paths", u"CgiImageMap", root + QStringLiteral("Cgi ImageMaps/"), s.gCgiImageMap));
    rows.push_back(TextRow(u"Paths", u"InternetShortcut", favorites, s.gInternetShortcut));
    rows.push_back(
        TextRow(u"Paths", u"Templates", root + QStringLiteral("Templates/"), s.gTemplates));
    rows.push_back(TextRow(u"Paths", u"QuickDocsPath", root + QStringLiteral("Html Documents/"),
                           s.gQuickDocsPath));
    rows.push_back(TextRow(u"Paths", u"Download", root + QStringLiteral("Download/"), s.gDownload));

    rows.push_back(TextRow(u"Database", u"ODBCDatasource", none, s.gODBCDatasource));
    rows.push_back(TextRow(u"Database", u"ODBCDatabase", none, s.gODBCDatabase));
    rows.push_back(TextRow(u"Database", u"ODBCUserName", none, s.gODBCUserName));
    // Both functions are run for their effect on the keyring: loading ignores the text it is
    // handed, and saving returns no value, so SaveSettings never puts the password into the store.
    rows.push_back({QStringLiteral("Database"), QStringLiteral("ODBCPassword"), none,
                    [&s](const QString &) { LoadPassword(s); },
                    [&s]() -> std::optional<QString> {
                        SavePassword(s);
                        return std::nullopt;
                    }});
    rows.push_back(WholeRow(u"Database", u"QueryTimeout", u"5", s.gQueryTimeout, -32768, 32767));
    rows.push_back(WholeRow(u"Database", u"LoginTimeout", u"20", s.gLoginTimeout, -32768, 32767));
    rows.push_back(TextRow(u"Database", u"SystemDSN", none, s.gSystemDSN));

    for (int i = 1; i <= 4; ++i) {
        rows.push_back({QStringLiteral("Recents Files"), QStringLiteral("File%1").arg(i), none,
                        [&c, i](const QString &text) { c.recent[i] = text; },
                        [&c, i]() -> std::optional<QString> {
                            const QList<QAction *> items = MenuArray(c, "mnuFichiersRecents");
                            // Without the menu the stored list is kept. With it, a hidden or
                            // missing item stores an empty text, which clears entries no longer in
                            // use.
                            if (items.isEmpty())
                                return std::nullopt;
                            // An index beyond the end of the list gives null here, hence the test
                            // in the next line.
                            QAction *item = items.value(i);
                            return item && item->isVisible() ? item->data().toString() : QString();
                        }});
    }
    for (int i = 1; i <= 10; ++i) {
        rows.push_back({QStringLiteral("External Apps"), QStringLiteral("App%1Name").arg(i), none,
                        [&c, i](const QString &text) { c.appName[i] = text; },
                        [&c, i]() -> std::optional<QString> {
                            const QList<QAction *> items = MenuArray(c, "mnuExternalApp");
                            if (items.isEmpty())
                                return std::nullopt;
                            // Name and path come from the same item under the same test, so the
                            // two keys of an application are emptied together.
                            QAction *item = items.value(i);
                            return item && item->isVisible() ? MenuEntryName(*item) : QString();
                        }});
        rows.push_back({QStringLiteral("External Apps"), QStringLiteral("App%1Path").arg(i), none,
                        [&c, i](const QString &text) { c.appPath[i] = text; },
                        [&c, i]() -> std::optional<QString> {
                            const QList<QAction *> items = MenuArray(c, "mnuExternalApp");
                            if (items.isEmpty())
                                return std::nullopt;
                            QAction *item = items.value(i);
                            return item && item->isVisible() ? item->data().toString() : QString();
                        }});
    }
    return rows;
}

void ProbeOptionalTools(GeneralSettings &s)
{
    std::shared_ptr<OptionalTool> probe;
    // The shared pointer serves this call only; whatever it receives is let go when the function
    // ends.
    s.gHasWebBrowser = IsWebBrowserAvailable(probe);
    s.gHasLinksValidator = IsLinksValidatorAvailable();
    s.gHasFilesConverter = IsFilesConverterAvailable();
    s.gHasActiveChannel = IsActiveChannelAvailable();
    s.gHasSpider = IsSpiderAvailable();
    s.gHasSiteManager = IsSiteManagerAvailable();
    // There is no probe of its own for the FTP client: it counts as present exactly when the site
    // manager does.
    s.gHasFtpClient = s.gHasSiteManager;
}

// Kept entries close up the gaps of skipped ones: item n is the n-th kept entry.
void ShowRecentFiles(const Context &c)
{
    const QList<QAction *> items = MenuArray(c, "mnuFichiersRecents");
    int n = 0;
    for (int i = 1; i <= 4; ++i) {
        const QString &path = c.recent[i];
        // A file that no longer exists is left out of the menu. If only File1 and File3 exist,
        // they take items 1 and 2.
        if (path.isEmpty() || !Utility().FileExists(path))
            continue;
        ++n;
        // The separator is shown only once there is an entry to set apart.
        if (QAction *separator = items.value(0))
            separator->setVisible(true);
        if (QAction *item = items.value(n)) {
            SetNamedMenuEntry(*item, n, Utility().NameWithoutPath(path), path);
            item->setVisible(true);
        }
    }
}

// The first application is reached with the key 0.
void ShowExternalApps(const Context &c)
{
    const QList<QAction *> items = MenuArray(c, "mnuExternalApp");
    int n = 0;
    for (int i = 1; i <= 10; ++i) {
        const QString &name = c.appName[i];
        const QString &path = c.appPath[i];
        // An entry needs a name, a path and an existing file; half an entry is skipped without
        // using up a menu item.
        if (name.isEmpty() || path.isEmpty() || !Utility().FileExists(path))
            continue;
        ++n;
        if (QAction *separator = items.value(0))
            separator->setVisible(true);
        if (QAction *item = items.value(n)) {
            // Item n gets the number n - 1, so the ten items use 0 to 9 and each is reached with a
            // single digit.
            SetNamedMenuEntry(*item, n - 1, name, path);
            item->setVisible(true);
        }
    }
}

} // namespace

// Loads every general setting and, when there is a main window, brings it into line with them. The
// shared values are complete before the window is touched, so its refresh calls find the new
// settings.
void LoadSettings()
{
    GeneralSettings &s = App().settings;
    Context c(s);
    c.editor = TheEditor();
    if (c.editor) {
        // The current placement is the starting value, so a key whose text cannot be read leaves
        // that measure as it is. A key that is absent takes the table's default instead.
        c.editor->TakePlacement();
        c.left = c.editor->xWindowLeft;
        c.top = c.editor->xWindowTop;
        c.height = c.editor->xWindowHeight;
        c.width = c.editor->xWindowWidth;
        c.listWidth = c.editor->ListWidth();
    }

    ProbeOptionalTools(s);
    for (const Row &row : GeneralRows(c))
        row.load(ReadSetting(row.key, row.defaultText, row.section));

    // Checks that join two keys.
    if (!s.gUserEMail.isEmpty() && !s.gUserEMail.contains(u'@')) {
        // An address without "@" is dropped, and the default-user flag goes with it.
        s.gUserEMail.clear();
        s.gUserDefault = false;
    }
    if (!s.gHTTPDefault) {
        // No default web site: its name, address and port are not taken from the store.
        s.gHTTPName.clear();
        // The next SaveSettings writes these cleared values, so the stored name and address are
        // emptied then, and the port becomes 80.
        s.gHTTPUrl.clear();
        s.gHTTPPort = 80;
    }
    // This comes after the rows, because the font name is one of the values they load.
    if (ThePlatform().utility)
        Utility().setUiFontName(s.gFontName);

    // Everything below acts on the window; the shared settings are already loaded without one.
    if (!c.editor)
        return;
    // Only state 2 is restored. Any other stored state, such as 1, opens the window in state 0,
    // and the placement is handed over in both cases.
    if (c.windowState == 2)
        c.editor->ApplyPlacement(2, c.left, c.top, c.width, c.height);
    else
        c.editor->ApplyPlacement(0, c.left, c.top, c.width, c.height);
    c.editor->SetListWidth(c.listWidth);
    c.editor->RefreshViewerCommands();
    c.editor->ApplyToolbarsAndMenus();
    // The lists come from the context, which was filled by the rows above.
    ShowRecentFiles(c);
    ShowExternalApps(c);
}

bool SaveSettings()
{
    GeneralSettings &s = App().settings;
    Context c(s);
    c.editor = TheEditor();
    SettingsStore &store = TheSettingsStore();
    QStringList refused;
    for (const Row &row : GeneralRows(c)) {
        // A key that cannot be stored is skipped; the others are still written.
        if (const std::optional<QString> text = row.save()) {
            // The name is kept as section and key, for instance "Hosts/HTTPPort", for the message
            // to the user.
            if (!store.setValue(row.section, row.key, *text))
                refused << row.section + u'/' + row.key;
        }
    }
    // One save after all rows also carries the removal of an old clear password made by the
    // password row.
    const bool saved = store.save();
    // What is not written is lost when the program ends: the user is told, never left to
    // find the old values at the next start.
    if (ThePlatform().utility && ThePlatform().textProvider) {
        const QString path = QDir::toNativeSeparators(SettingsStore::UserFilePath());
        // A file that could not be written outweighs single refused keys, so at most one message
        // appears.
        if (!saved)
            Utility().ShowMessage(ApplicationTitle(), Texts().Text(u"SettingsNotSavedText", {path}),
                                  vbCritical);
        else if (!refused.isEmpty())
            Utility().ShowMessage(
                ApplicationTitle(),
                Texts().Text(u"SettingsValuesNotSavedText", {path, refused.join(u", ")}),
                vbExclamation);
    }
    // True means that the file was written and no key was refused. The result is the only sign of
    // failure when the services for the messages are not there.
    return saved && refused.isEmpty();
}

} // namespace tav
