#include "tests/database/TablePageFixture.h"
#include "tests/support/LayoutChecks.h"

#include "database/frmDbcDataBase.h"
#include "database/frmDbcDatabaseODBC.h"
#include "database/frmDfmDatabase.h"
#include "database/frmDisDataBase.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

namespace tav::test {
namespace {

// Brings every page of every tab strip of the window to the front in turn, the strips that
// hold it first, and calls `check` with each page shown.
void ForEachPage(QWidget &window, const std::function<void()> &check)
{
    check();
    for (QTabWidget *strip : window.findChildren<QTabWidget *>()) {
        for (int i = 0; i < strip->count(); ++i) {
            for (QWidget *w = strip; w && w != &window; w = w->parentWidget()) {
                auto *outer = qobject_cast<QTabWidget *>(
                    w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
                if (outer && outer->indexOf(w) >= 0)
                    outer->setCurrentWidget(w);
            }
            const bool enabled = strip->isTabEnabled(i);
            strip->setTabEnabled(i, true); // a disabled page is laid out all the same
            strip->setCurrentIndex(i);
            // a page shown for the first time may make its window grow: let it settle
            QApplication::processEvents();
            QApplication::processEvents();
            SCOPED_TRACE(strip->tabText(i).toStdString());
            check();
            strip->setTabEnabled(i, enabled);
        }
    }
}

// Every caption, field, button and list column of the shown page whole: no widget smaller
// than the least size its contents need, no list whose columns run past its view.
void ExpectWholeControls(const QWidget &window)
{
    ExpectFitsContents(window);
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window))
            continue;
        const bool control =
            qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w) ||
            qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
            qobject_cast<const QGroupBox *>(w);
        // the fields inside combo and number boxes are the boxes' own business, and a control
        // given a size of its own (the small arrows beside a number) keeps it
        const bool inner = qobject_cast<const QComboBox *>(w->parentWidget()) ||
                           qobject_cast<const QAbstractSpinBox *>(w->parentWidget());
        const bool fixed = w->minimumSize() == w->maximumSize() && !w->minimumSize().isEmpty();
        if (!control || inner || fixed)
            continue;
        const QSize need = w->minimumSizeHint();
        const QString name = w->objectName().isEmpty()
                                 ? QString::fromLatin1(w->metaObject()->className())
                                 : w->objectName();
        QString text;
        if (auto *b = qobject_cast<const QAbstractButton *>(w))
            text = b->text();
        else if (auto *l = qobject_cast<const QLabel *>(w))
            text = l->text();
        else if (auto *g = qobject_cast<const QGroupBox *>(w))
            text = g->title();
        EXPECT_GE(w->width(), need.width())
            << name.toStdString() << " \"" << text.toStdString() << "\" is cut across";
        EXPECT_GE(w->height(), need.height())
            << name.toStdString() << " \"" << text.toStdString() << "\" is cut in height";
    }
    for (const QTreeWidget *list : window.findChildren<QTreeWidget *>()) {
        if (!list->isVisibleTo(&window))
            continue;
        const QHeaderView *header = list->header();
        int total = 0;
        for (int c = 0; c < list->columnCount(); ++c) {
            EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c))
                << list->objectName().toStdString() << ": column \""
                << list->headerItem()->text(c).toStdString() << "\" is cut";
            total += header->sectionSize(c);
        }
        EXPECT_LE(total, list->viewport()->width())
            << list->objectName().toStdString() << ": the last columns are out of view";
    }
}

class DialogLayoutTest : public TablePageFixture
{
};

// Each database dialog is laid out for what it shows, in French and in English.
TEST_F(DialogLayoutTest, EveryDatabaseDialogShowsItsControlsWholeInBothLanguages)
{
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        App().gLangue = language;
        std::vector<std::unique_ptr<QDialog>> dialogs;
        dialogs.push_back(std::make_unique<frmDbcDataBase>());
        dialogs.push_back(std::make_unique<frmDisDataBase>(nullptr));
        dialogs.push_back(std::make_unique<frmDfmDatabase>(nullptr));
        dialogs.push_back(std::make_unique<frmDbcDatabaseODBC>(nullptr));
        for (const std::unique_ptr<QDialog> &dialog : dialogs) {
            SCOPED_TRACE(dialog->objectName().toStdString());
            dialog->show();
            // a fixed-size dialog is shown at once at the size its pages need, not first
            // narrower and grown when a page not yet shown lays out
            const QSize first = dialog->size();
            const bool fixed = dialog->layout()->sizeConstraint() == QLayout::SetFixedSize;
            QApplication::processEvents();
            ForEachPage(*dialog, [&] { ExpectWholeControls(*dialog); });
            if (fixed) {
                EXPECT_EQ(dialog->size(), first) << "the dialog changed size once shown";
            }
            dialog->hide();
        }
    }
}

} // namespace
} // namespace tav::test
