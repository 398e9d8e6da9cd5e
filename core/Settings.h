#pragma once

#include "core/SettingsStore.h"

#include <QString>

#include <optional>

namespace tav {

// The value of Key in Section of the settings, or Default when it is not there. Every read of
// the settings goes through it. Note the order of the arguments: key, default, section.
QString ReadSetting(const QString &Key, const QString &Default, const QString &Section);

// Reads every general setting into App().settings and applies it to the main window (its
// placement, left panel, toolbars and menus, viewer commands, recent files and external
// applications), after probing the optional tools. Called once by the main window's load.
void LoadSettings();
// Writes every general setting back, in one atomic rewrite of the settings file; the ODBC
// password goes to the keyring. Called once, at exit. False when the file could not be
// written (the earlier file then stays whole) or a value could not be stored in it; either is
// reported to the user.
bool SaveSettings();

// How the settings texts are read and written; shared with the Options dialog.
// A number in decimal text; "," and "." both count as the decimal separator.
std::optional<double> ParseSettingNumber(const QString &text);
// A whole number within [min, max]; a fraction goes to the nearest whole number.
std::optional<qint64> ParseSettingWhole(const QString &text, qint64 min, qint64 max);
// "True"/"False", "Vrai"/"Faux" (any case) or a number (0 is false).
std::optional<bool> ParseSettingBoolean(const QString &text);
// The locale's words: "Vrai"/"Faux" under a French locale, "True"/"False" otherwise.
QString SettingBooleanText(bool value);
// Up to four fraction digits, with the locale's decimal separator ("9", "9,5" in French).
QString SettingFontSizeText(double size);

// The name under which the keyring keeps gODBCPassword.
inline constexpr char16_t ODBCPasswordSecret[] = u"ODBCPassword";

} // namespace tav
