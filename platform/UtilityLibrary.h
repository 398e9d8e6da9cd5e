#pragma once

#include <QString>

class QWidget;

namespace tav {

// Message box styles and answers, with the old numbers: callers and stored values use them.
enum MessageStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
enum MessageAnswer : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};
enum ConfirmReplaceAnswer : int {
    ReplaceOne = 1,
    ReplaceAll = 2,
    ReplaceSkip = 3,
    ReplaceCancel = 4,
};

// Message box, file-name and folder functions, fonts and help. The file and name functions
// are plain code shared by every implementation; what shows a window or makes a sound is
// virtual so that tests can answer it.
class UtilityLibrary
{
public:
    virtual ~UtilityLibrary() = default;

    void setLanguage(int language) { m_language = language; }
    int Language() const { return m_language; }
    void setUiFontName(const QString &fontName) { m_uiFontName = fontName; }
    QString UiFontName() const { return m_uiFontName; }

    // Every control of the form shows the font (its point size is kept).
    virtual void ApplyFont(QWidget &form, const QString &fontName);

    // A modal box; style = icon (16, 32, 48, 64) + button set (0..5) + default button
    // (0, 256, 512). Returns the answer (vbOK, vbYes, ...).
    virtual int ShowMessage(const QString &title, const QString &text, int style) = 0;
    // 1 replace, 2 replace all (offered when manyFiles), 3 skip, 4 cancel.
    virtual int ConfirmReplace(const QString &prompt, bool manyFiles, const QString &title = {}) = 0;
    // The refusal beep.
    virtual void Beep() = 0;

    // The program's help window.
    virtual void HelpContents(const QString &helpFile) = 0;
    virtual void HelpSearch(const QString &helpFile) = 0;
    virtual void HelpOnHelp(const QString &helpFile) = 0;
    virtual void HelpTopic(const QString &helpFile, int topic) = 0;
    virtual void CloseHelp(const QString &helpFile) = 0;
    // Told of a file the project explorer just opened; nothing depends on it.
    virtual void FileOpened(const QString &path) { Q_UNUSED(path); }

    bool FileExists(const QString &path) const;
    bool FolderExists(const QString &path) const;
    bool IsReadOnly(const QString &path) const;
    // Trims blanks from name in place; true when it can name a file or folder.
    bool IsValidName(QString &name) const;
    QString SystemFolder() const;
    QString Quoted(const QString &text) const;
    QString BaseName(const QString &path) const;
    QString DisplayName(const QString &path) const;
    QString NameWithoutPath(const QString &path) const;
    QString ExtensionOf(const QString &path) const;
    QString FolderOf(const QString &path) const;
    QString WithBackslash(const QString &folder) const;
    // True when done; never overwrites an existing target.
    bool RenameFile(const QString &oldPath, const QString &newPath) const;
    // The key's character when it is a digit, else empty (the caller then cancels the key).
    QString DigitKey(int keyAscii) const;

private:
    int m_language = 2;
    QString m_uiFontName;
};

} // namespace tav
