// The dialogs are laid out for what they show, in both languages and at small and large
// fonts: every text field shows thirty characters, every label and title shows whole.

#include "platform/HtmlDialogFields.h"
#include "platform/HtmlEngine.h"
#include "platform/ScriptObjectItems.h"
#include "platform/ScriptPadEngine.h"
#include "platform/UZUrlBdr.h"
#include "platform/WizardDialogs.h"
#include "platform/WizardMarkup.h"
#include "platform/frmHtmlAttributes.h"
#include "platform/frmHtmlImage.h"
#include "platform/frmHtmlMeta.h"
#include "platform/frmHtmlTable.h"
#include "tests/support/HtmlOperations.h"
#include "tests/support/LayoutChecks.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PlatformFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace tav::test {
namespace {

// The application's font at another size for the length of a test.
class FontSize
{
public:
    explicit FontSize(qreal points) : m_saved(QApplication::font())
    {
        QFont font = m_saved;
        if (points > 0)
            font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    ~FontSize() { QApplication::setFont(m_saved); }

private:
    QFont m_saved;
};

// The default font and two sizes around it.
constexpr qreal FontSizes[] = {0, 7, 14};

using DialogLayout = PlatformFixture;

TEST_F(DialogLayout, EveryItemDialogOfTheTableFitsItsContents)
{
    const HtmlDialogFields &table = HtmlDialogFields::Shared();
    ASSERT_GE(table.operations().size(), 100);
    for (const qreal points : FontSizes) {
        const FontSize size(points);
        for (const int language : {1, 2}) {
            for (const QString &operation : table.operations()) {
                SCOPED_TRACE(operation.toStdString() + " in language " + std::to_string(language) +
                             " at " + std::to_string(points));
                QPlainTextEdit box;
                HtmlEngine engine;
                engine.setLanguage(language);
                engine.setTargetTextBox(&box);
                bool asked = false;
                OnNextModal<frmHtmlAttributes>([&asked](frmHtmlAttributes &d) {
                    asked = true;
                    ExpectFitsContents(d);
                    d.cmdCancel->click();
                });
                RunHtmlOperation(engine, operation);
                EXPECT_TRUE(asked);
            }
        }
    }
}

// The program's other dialogs of the engines and wizards, made as their commands make them.
const std::pair<const char *, std::function<std::unique_ptr<QWidget>(int)>> OtherDialogs[] = {
    {"image", [](int l) { return std::make_unique<frmHtmlImage>(nullptr, l, QString()); }},
    {"meta", [](int l) { return std::make_unique<frmHtmlMeta>(nullptr, l); }},
    {"table", [](int l) { return std::make_unique<frmHtmlTable>(nullptr, l); }},
    {"list", [](int l) { return std::make_unique<frmWizList>(nullptr, l, 1, QStringList()); }},
    {"definitions",
     [](int l) { return std::make_unique<frmWizList>(nullptr, l, 5, QStringList()); }},
    {"table wizard",
     [](int l) { return std::make_unique<frmWizTable>(nullptr, l, QStringList()); }},
    {"frames", [](int l) { return std::make_unique<frmWizFrames>(nullptr, l, QStringList()); }},
    {"meta wizard",
     [](int l) { return std::make_unique<frmWizMeta>(nullptr, l, MetaInput{}, QStringList()); }},
    {"script", [](int l) { return std::make_unique<frmWizScript>(nullptr, l, QStringList()); }},
    {"home page",
     [](int l) {
         return std::make_unique<frmWizHomePage>(nullptr, l, PageInput{}, QStringList(),
                                                 QStringLiteral("index.htm"));
     }},
    {"minimal page", [](int l) { return std::make_unique<frmWizMinimalPage>(nullptr, l); }},
    {"address",
     [](int l) {
         return std::make_unique<frmScriptAddress>(nullptr, l, AddressKind::Page, QString());
     }},
    {"link",
     [](int l) {
         LinkDialogSetup setup;
         setup.language = l;
         setup.showText = true;
         return std::make_unique<LinkDialog>(setup);
     }},
    {"script pad", [](int l) { return std::make_unique<frmScriptPad>(QString(), l, nullptr); }},
};

TEST_F(DialogLayout, TheOtherDialogsOfTheEnginesAndWizardsFitTheirContents)
{
    for (const qreal points : FontSizes) {
        const FontSize size(points);
        for (const int language : {1, 2}) {
            for (const auto &[name, make] : OtherDialogs) {
                SCOPED_TRACE(std::string(name) + " in language " + std::to_string(language) +
                             " at " + std::to_string(points));
                const std::unique_ptr<QWidget> dialog = make(language);
                dialog->show();
                QApplication::processEvents();
                ExpectFitsContents(*dialog);
            }
        }
    }
}

// A title longer than the fields need widens the dialog, set before it shows or while it does.
TEST_F(DialogLayout, ALongTitleWidensTheDialog)
{
    frmHtmlAttributes dialog(nullptr, 2, QStringLiteral("Short"));
    dialog.addText("value", QStringLiteral("&Value:"), QStringLiteral("&Valeur :"));
    dialog.finish();
    dialog.show();
    QApplication::processEvents();
    ExpectFitsContents(dialog);
    const int narrow = dialog.width();
    dialog.setWindowTitle(QString(120, u'W'));
    QApplication::processEvents();
    EXPECT_GT(dialog.width(), narrow);
    ExpectFitsContents(dialog);
}

} // namespace
} // namespace tav::test
