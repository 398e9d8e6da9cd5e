#pragma once

#include "urlmanager/ModUrl.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <memory>

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QTabBar;
class QToolButton;
class QTreeWidget;
class QTreeView;
class QTreeWidgetItem;

namespace tav {

class FolderBrowserPane;
class TextBox;
class UZUrlBdr;

// The link text after a captured address ending at e: from the next ">" to the next "</a>",
// trimmed, its line breaks as blanks; empty without them. resume is where the scan goes on.
QString CapturedSiteName(const QString &text, qsizetype e, qsizetype &resume);

// The URL manager: the bookmarks, the recycled bin, the keywords, a folder of Internet
// shortcuts and the bookmark pages to build, in five tabs. It loads the lists when it is made
// and writes back those that changed when it closes.
class frmUmrShortCut final : public QDialog
{
    Q_OBJECT
public:
    explicit frmUmrShortCut(QWidget *parent = nullptr);
    ~frmUmrShortCut() override;

    QTabBar *const TabStrip1;
    QWidget *const PicBookmark;
    QWidget *const PicRecycled;
    QWidget *const PicKeywords;
    QWidget *const PicImport;
    QWidget *const PicDocuments;
    QTreeWidget *const ShortCutList;
    QTreeWidget *const RecycleBinList;
    QTreeWidget *const KeywordList;
    QGroupBox *const Frame6;
    QGroupBox *const Frame7;
    // The Internet Shortcuts tab's folder browser: its Drive1, Dir1 and FileList (the folder's
    // shortcut files that hold a URL, each named without its extension, its path as tag).
    FolderBrowserPane *const Browser;
    QListWidget *const FileList;
    QTreeWidget *const UrlList;
    QTreeWidget *const DocumentList;
    QGroupBox *const Frame2;
    QGroupBox *const Frame3;
    QGroupBox *const Frame5;
    QCheckBox *const CSelected;
    QPushButton *const cmdAddNew;
    QPushButton *const cmdEdit;
    QPushButton *const cmdDelete;
    QPushButton *const cmdGo;
    QPushButton *const cmdSelect;
    QPushButton *const cmdFindUrl;
    QPushButton *const CCreate;
    QPushButton *const cmdClose;
    QPushButton *const CActiveDoc;
    QPushButton *const CAllDoc;
    QPushButton *const cmdUndeleteBin;
    QPushButton *const cmdUndeleteAllBin;
    QPushButton *const cmdDeleteBin;
    QPushButton *const cmdDeleteAllBin;
    QLineEdit *const CKey;
    QPushButton *const cmdChange;
    QPushButton *const cmdRemove;
    QLineEdit *const CKeyAdd;
    QPushButton *const cmdAddNewKey;
    QComboBox *const Drive1;
    QTreeView *const Dir1;
    QToolButton *const cmdIn;
    QToolButton *const cmdOut;
    QPushButton *const cmdImport;
    QPushButton *const cmdSet;
    QLabel *const Label1;
    QLineEdit *const CFolder;
    QPushButton *const cmdChangeFolder;
    QList<QPushButton *> cmdSingleDoc;
    QPushButton *const cmdMultipleDoc;
    UZUrlBdr *const UZUrlBdr1; // asks where the single bookmark page goes
    QMenu *const mnuCreate;
    QList<QAction *> mnuCreateItem;
    QMenu *const mnuSelect;
    QList<QAction *> mnuSelectItem;

    // Shared with the commands of the tabs.
    bool myItemChanged = false;
    bool myRecycledChanged = false;
    QString urlBookmarkPath;
    QString urlBookmarkFile;
    qint16 ItmNumber = 0;
    QStringList iSingleList;
    QString SingleDocTitle, SingleDocBkGround, SingleDocText, SingleDocLink, SingleDocALink,
        SingleDocVLink, SingleDocImage;
    bool SingleCanCreate = false;
    // The window hides while it builds pages, so that they show in the editor; its opener
    // shows it again (hiding a modal window ends its loop).
    bool ShowAgain = false;
    void HideWhileBuilding();
    // The bin's entries past the ones it shows, written back behind them.
    QList<BookmarkEntry> RecycledBeyondShown;
    // The shortcut files (*.url) of Dir1's folder, by name.
    QStringList File1() const;

    void FreeSingleListCollection() { iSingleList.clear(); }
    static bool HasSelectedItem(const QTreeWidget &list);
    // "Uvo.Z Pax.Url Manager (n) (m)" with the rows of the bookmarks and of the bin.
    void RefreshCountsCaption();
    // The states that follow the bookmarks' selection and marks.
    void ShortCutListClick();
    // Selects tab index (1 to 5) and shows its frame.
    void SelectTab(int index);
    // The popup's items, captions and default item for the present selection.
    void PrepareCreateMenu();
    int HelpTopic() const { return m_helpTopic; }
    // The Keywords tab: the states that follow its two boxes, and its three commands. A keyword
    // renamed or removed follows in every bookmark and bin entry that has it, in any case.
    void CKeyChange();
    void CKeyAddChange();
    void cmdAddNewKeyClick();
    void cmdChangeClick();
    void cmdRemoveClick();
    void RenameKeywordInList(const QString &oldKeyword, QTreeWidget &list, int which);
    void RemoveInList(const QString &KeyOldText, QTreeWidget &Ctl, int CtlTag);
    void SaveKeywordsWithWait();
    // Add New and Edit, through the edit dialog.
    void cmdAddNewClick();
    void cmdEditClick();
    // Find, Go To, and the Selected box that marks the highlighted bookmark for export. Go To
    // opens web, mail and news addresses; a local file only once the user says so, never a
    // program.
    void cmdFindUrlClick();
    void cmdGoClick();
    void CSelectedClick();
    void MarkRow(QTreeWidgetItem &row, bool marked);
    // The capture of the links of the active document or of all open documents (the most
    // recent first): each "a href=" address the bookmarks do not hold yet becomes one, its link
    // text the site name. The documents are only read.
    void CaptureLinks(bool allDocuments);
    // False when the bookmarks were full before the document's end.
    bool ImportDocumentLinks(TextBox &Texte);
    QGroupBox *Frame4 = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QLabel *LabelDoc = nullptr;
    QLabel *LabelShortCut = nullptr;
    // The Select popup: its items' states and default item; All Url marks every bookmark with a
    // site name, Deselect All unmarks them all, Url by Keyword those of the picked keywords.
    void cmdSelectClick();
    void SelectAllUrls(bool marked);
    void SelectUrlsByKeyword();
    // The recycled bin: Delete moves the selected bookmark into it; a restore skips a URL the
    // bookmarks already hold, in any case, and stops at the most rows the bookmarks can hold.
    void cmdDeleteClick();
    void cmdDeleteBinClick();
    void cmdDeleteAllBinClick();
    void cmdUndeleteBinClick();
    void cmdUndeleteAllBinClick();
    void UpdateBinState();
    // "No more than 32767 Url in the list."
    void ShowAddLimitMessage();
    // Whether the list holds the keyword, blanks around it and case aside.
    bool KeywordListed(const QString &keyword) const;
    // The Html Document(s) tab: a main row and one row per keyword of the marked bookmarks,
    // each with the title, file name, background and colours of its page.
    void FillBookmarkDocumentList();
    static QString GetPersonalBookmarksTitle();
    // Multiple Documents is enabled while every row has a title and a file name.
    void SetCmdOk();
    // Clears the rows once no bookmark is marked any more.
    void ResetBookmarkDocumentList();
    // Marking a bookmark offers the single page and the bookmark file.
    void EnableSingleDocButtons();
    // The folder the pages go to: the folder box, or a folder asked inside the open project.
    // False when the question was cancelled.
    bool EnsureBookmarkPath();
    // Update: the selected row in the document properties dialog.
    void cmdSetClick();
    void cmdChangeFolderClick();
    // The bookmark pages: Multiple Documents writes one page per keyword row and the main page
    // into the destination folder; Single Document (index 0) one page of every keyword, saved
    // in the project when one is open; index 1 the Netscape bookmark file.
    void cmdMultipleDocClick();
    void cmdSingleDocClick(int index);
    void WriteBookmarkPageHead(TextBox &Texte, const QString &title, const QString &pagePath);
    void WriteBookmarkPageBody(const QTreeWidgetItem &row, TextBox &Texte);
    void WriteBookmarkPageFooter(TextBox &Texte);
    static QString BuildBookmarkBodyAttributes(const QTreeWidgetItem &row);
    // The single page; the seven values (title, background, text, link, active link, visited
    // link colours and background picture) count only while a project is open.
    void BuildBookmarkPage(TextBox &Texte, const QStringList &properties = {});
    // Asks for the file's name (again while it is open in the editor), writes the marked
    // bookmarks into Texte as a Netscape bookmark file, a folder per keyword, and saves it.
    void ExportNetscapeBookmarks(TextBox &Texte);
    // Internet Shortcut: a shortcut file in gInternetShortcut for each marked bookmark with a
    // site name, then the count; a shortcut refused or not written takes the bookmark's mark
    // away. Popup item 5 does the same for the selected bookmark.
    void CCreateClick();
    void CreateSelectedShortcut();
    // The Internet Shortcuts tab: In puts the chosen shortcut files on the import list (each
    // once), Out takes the first selected one off, Import adds their addresses that are not
    // bookmarks yet, each named after its file.
    void cmdInClick();
    void cmdOutClick();
    void cmdImportClick();
    // Dir1 and File1 on a folder, as a change of folder in the lists does.
    void ShowShortcutFolderForTest(const QString &folder) { ShowShortcutFolder(folder); }

protected:
    void done(int result) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LayOut();
    QGroupBox *BuildCaptureFrame();
    void ApplyCaptions();
    void SortByColumn(QTreeWidget &list, int column, bool &ascending);
    void ShowShortcutFolder(const QString &folder);
    // False when the bookmarks are full; a URL they already hold stays in the bin.
    bool RestoreFromBin(QTreeWidgetItem *row);
    void AfterRestore(bool full);

    bool m_urlSortAscending = false;
    bool m_binSortAscending = false;
    bool m_closed = false;
    bool myPlainClick = false;
    int m_helpTopic = 148;
};

// Shows the URL manager modally over the main window, under the hourglass until it shows.
void ShowUrlManager();

} // namespace tav
