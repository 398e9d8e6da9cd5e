#pragma once

#include "tests/mainwindow/CommandsFixture.h"

#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "tests/support/ModalDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

namespace tav::test {

// A shown main window with real documents, and a data-files folder for the history lists.
class SearchFixture : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        App().settings.gDataFiles = HomePath(QStringLiteral("Data/"));
    }

    // Opens a search dialog through its Edit menu item and drives it from inside; the dialog is
    // cancelled afterwards when the drive left it open.
    template <typename Dialog> void WithDialog(int editItem, std::function<void(Dialog &)> drive)
    {
        bool driven = false;
        OnNextModal<Dialog>([&](Dialog &dialog) {
            driven = true;
            drive(dialog);
            if (dialog.isVisible())
                dialog.cmdCancel->click();
        });
        editor->mnuEditionItemClick(editItem);
        EXPECT_TRUE(driven);
    }

    // Whether Find Next (Edit item 10) is enabled.
    bool FindNextEnabled() const { return EnabledOf("mnuEditionItem", 10); }

    // A file's bytes, or "<missing>".
    static QByteArray ReadBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // The texts of a list's rows, in order.
    static QStringList Rows(const QListWidget &list)
    {
        QStringList rows;
        for (int k = 0; k < list.count(); ++k)
            rows << list.item(k)->text();
        return rows;
    }

    // Types "cat" into the search box of a dialog open on "one cat two cat three cat" with the
    // caret at 0, and presses Return four times: three successive hits, then the not-found
    // message with the last hit still selected.
    void ExpectEntersWalkTheCats(QComboBox &CFind, frmTavDocument &doc)
    {
        QTest::keyClicks(CFind.lineEdit(), QStringLiteral("cat"));
        TakeMessages();
        for (int expected : {4, 12, 22}) {
            QTest::keyClick(CFind.lineEdit(), Qt::Key_Return);
            EXPECT_EQ(doc.Texte->SelStart(), expected);
            EXPECT_EQ(doc.Texte->SelText(), QStringLiteral("cat"));
        }
        EXPECT_TRUE(TakeMessages().isEmpty());
        QTest::keyClick(CFind.lineEdit(), Qt::Key_Return);
        EXPECT_EQ(TakeMessages(),
                  QStringList{Texts().Text(u"SearchNotFoundText") + QStringLiteral("\"cat\"")});
        EXPECT_EQ(doc.Texte->SelStart(), 22);
    }

    // The texts of the message boxes shown so far, and forgets them.
    QStringList TakeMessages()
    {
        QStringList texts;
        for (const FakeUtilityLibrary::Message &message : utility->messages)
            texts << message.text;
        utility->messages.clear();
        return texts;
    }
};

// Counts the modal dialogs that come while it lives and closes each, so that a command that
// should open none can never hold a test.
class ModalWatch
{
public:
    ModalWatch()
    {
        m_timer->setInterval(5);
        QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ++count;
                dialog->reject();
            }
        });
        m_timer->start();
    }
    int count = 0;

private:
    std::unique_ptr<QTimer> m_timer = std::make_unique<QTimer>();
};

} // namespace tav::test
