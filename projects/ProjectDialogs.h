#pragma once

#include <QIcon>
#include <QStringView>

#include <initializer_list>
#include <utility>

class QDialog;
class QObject;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace tav {

// What the project dialogs share.

// Names each control after its member.
void NameControls(std::initializer_list<std::pair<QObject *, const char *>> names);
// The layout of the dialogs that show the projects in a list: one tab framing the list, and the
// buttons below it, the left ones then the right ones.
void LayOutProjectsListDialog(QDialog &dialog, QTabWidget &tabs, QWidget &frame, QTreeWidget &list,
                              std::initializer_list<QPushButton *> left,
                              std::initializer_list<QPushButton *> right);
// A fixed dialog border without minimise and maximise buttons, kept out of the task bar.
void MakeFixedProjectDialog(QDialog &dialog);
// Gives each control the text of its entry in the interface language: a window's caption, a
// frame's title, a button's or a label's text.
void SetProjectCaptions(std::initializer_list<std::pair<QWidget *, QStringView>> captions);
// The entry's text in the interface language.
QString ProjectText(QStringView entry);
// A message that names a path (or a name): the path, a full stop, then the entry's text on its
// own line, with the exclamation icon.
void NamedMessage(const QString &name, QStringView entry);
// The warning that the settings file could not take the projects' change.
void ShowStoreWriteFailed();
// The one-line input box, with the default pointer while it shows: empty when cancelled.
QString AskText(QWidget *owner, const QString &title, const QString &prompt, const QString &answer);
// The icon theme's picture of the first name the theme has.
QIcon ThemePicture(std::initializer_list<const char *> names);
// The pictures of a project folder tree: "MyComp" the root, "Open" a selected folder, any other
// key a folder.
QIcon ProjectTreeImage(const char *key);
// The picture of a project's row.
QIcon ProjectRowPicture();
// A projects list: report rows, whole rows selected, the list's activation styles.
void PrepareProjectsList(QTreeWidget &list, std::initializer_list<QStringView> columns);
// Shows the row dimmed (a project whose folder is gone) or normal.
void SetRowGhosted(QTreeWidgetItem &row, bool ghosted);
bool IsRowGhosted(const QTreeWidgetItem &row);

} // namespace tav
