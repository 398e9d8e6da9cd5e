#include "core/QtTranslations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTabBar>
#include <QToolButton>
#include <QTranslator>

namespace tav {

namespace {

// Installed once and switched in place: installing or removing a translator makes Qt send a
// language change through every widget of the program and repaint them all, which costs a
// switch of language many times its own work. Qt's widgets take their texts as they are made,
// and the program's windows are made anew at each opening, so the next box speaks the language.
class QtOwnTexts final : public QTranslator
{
public:
    using QTranslator::QTranslator;

    void setLanguage(int language)
    {
        m_french = language == 1;
        if (m_french && !m_loaded) {
            m_loaded = true;
            // without Qt's French texts its dialogs stay in English; nothing else depends on it
            (void)m_frenchTexts.load(QLocale(QLocale::French), QStringLiteral("qtbase"),
                                     QStringLiteral("_"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        }
    }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        return m_french ? m_frenchTexts.translate(context, sourceText, disambiguation, n)
                        : QString();
    }

    bool isEmpty() const override { return !m_french || m_frenchTexts.isEmpty(); }

private:
    QTranslator m_frenchTexts;
    bool m_french = false;
    bool m_loaded = false;
};

void RenameTabScrollButtons()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *bar = qobject_cast<QTabBar *>(widget);
        if (!bar)
            continue;
        const auto direct = Qt::FindDirectChildrenOnly;
        if (auto *left = bar->findChild<QToolButton *>(QStringLiteral("ScrollLeftButton"), direct))
            left->setAccessibleName(QTabBar::tr("Scroll Left"));
        if (auto *right =
                bar->findChild<QToolButton *>(QStringLiteral("ScrollRightButton"), direct))
            right->setAccessibleName(QTabBar::tr("Scroll Right"));
    }
}

} // namespace

void InstallQtTranslations(int language)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    static QPointer<QtOwnTexts> texts;
    if (!texts) {
        texts = new QtOwnTexts(application);
        texts->setLanguage(language);
        QCoreApplication::installTranslator(texts);
    } else {
        texts->setLanguage(language);
    }
    if (qobject_cast<QApplication *>(application))
        RenameTabScrollButtons();
}

} // namespace tav
