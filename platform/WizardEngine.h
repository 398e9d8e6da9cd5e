#pragma once

#include <QObject>
#include <QString>

namespace tav {

// The page wizards. A wizard command creates one for each run, gives it the language
// and the font, runs one wizard and releases it; the event arrives before the run ends.
class WizardEngine final : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    int Language() const { return m_language; }
    void setLanguage(int language) { m_language = language; }
    QString FontName() const { return m_fontName; }
    void setFontName(const QString &fontName) { m_fontName = fontName; }

signals:
    void ListCreated(int ListType, const QString &oldText, int oldSelStart, int oldSelLength);
    void TableCreated(const QString &oldText, int oldSelStart, int oldSelLength);
    void FramesCreated(const QString &oldText, int oldSelStart, int oldSelLength);
    void MetaCreated(const QString &oldText, int oldSelStart, int oldSelLength);
    void ScriptInserted(const QString &oldText, int oldSelStart, int oldSelLength);
    void MinimalDocument(const QString &oldText, int oldSelStart, int oldSelLength);
    void HomePageCreated(const QString &oldText, int oldSelStart, int oldSelLength,
                         const QString &DocumentName);

private:
    int m_language = 2;
    QString m_fontName;
};

} // namespace tav
