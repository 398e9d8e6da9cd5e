/*
 * Runs an image map editor for a test: it opens the window over fresh program state, feeds it a
 * generated picture and draws by calling the mouse handlers directly. Modal dialogs run inside the
 * call that raises them, so an answer is queued before that call is made. The fixture owns the
 * window and destroys it before the shared state is reset.
 */
#pragma once

#include "core/AppState.h"
#include "imagemap/ImageMapValues.h"
#include "imagemap/PicMap.h"
#include "imagemap/frmImkDialogs.h"
#include "imagemap/frmImkMain.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PlatformFixture.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

namespace tav::test {

// An editor window over no main window, with pictures in the test's home folder.
class ImageMapFixture : public PlatformFixture
{
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        App() = AppState{};
        MapValues() = ImageMapValues{};
    }
    void TearDown() override
    {
        editor.reset();
        MapValues() = ImageMapValues{};
        App() = AppState{};
        PlatformFixture::TearDown();
    }

    frmImkMain &Open(frmTavDocument *page = nullptr)
    {
        // The new window is built before the old one is released, so a second Open has two editors
        // alive for a moment. References returned by the earlier Open dangle from here on.
        editor = std::make_unique<frmImkMain>(nullptr, page);
        editor->show();
        return *editor;
    }

    QString Picture(const QString &name, QSize size = {300, 200})
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QString path = HomePath(name);
        image.save(path);
        return path;
    }

    // Loads the picture through the Open dialog and answers the default URL.
    void Load(const QString &path, const QString &defaultUrl = {})
    {
        dialogs->queueFile(FakeCommonDialogs::Kind::Open, path);
        OnNextModal<frmImkMapDefault>([defaultUrl](frmImkMapDefault &d) {
            d.CUrl->setEditText(defaultUrl);
            d.cmdOk->click();
        });
        editor->LoadImage();
    }

    // Answers the next shape URL dialog.
    static void AnswerShape(const QString &url, const QString &comment = {})
    {
        OnNextModal<frmImkMapUrl>([url, comment](frmImkMapUrl &d) {
            d.CUrl->setEditText(url);
            d.CComment->setPlainText(comment);
            d.cmdOk->click();
        });
    }

    void Drawing() { editor->Buttons[11]->trigger(); }

    void Rectangle(QPoint a, QPoint b, const QString &url, const QString &comment = {})
    {
        Drawing();
        editor->PictureMouseDown(1, a.x(), a.y());
        editor->PictureMouseMove(1, (a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
        editor->PictureMouseMove(1, b.x(), b.y());
        // Queued before the button is released, because the URL dialog runs inside PictureMouseUp
        // and would otherwise wait without an answer.
        AnswerShape(url, comment);
        editor->PictureMouseUp(1, b.x(), b.y());
    }

    std::unique_ptr<frmImkMain> editor;
};

} // namespace tav::test
