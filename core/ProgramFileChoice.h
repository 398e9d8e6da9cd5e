#pragma once

#include <QString>

class QWidget;

namespace tav {

struct CommonDialog;

// True for the editor's own programs, which are never taken as a viewer or an application:
// by name ("tavelo" or "tavclean", with or without ".exe", any letter case) or because the file
// is this running program, whatever it is called or linked as.
bool IsOwnProgram(const QString &path);

// Chooses a program file with the open dialog, starting at current (or in the program's folder
// when current is empty); the editor's own programs are refused by showing the dialog again.
// True with the chosen path in path; false, path unchanged, when the user cancelled.
bool ChooseProgramFile(CommonDialog &dialog, QWidget *owner, QString &path);

} // namespace tav
