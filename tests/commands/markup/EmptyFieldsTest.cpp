#include "tests/commands/markup/MarkupFixture.h"

#include "commands/markup/MarkupCommands.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace tav::test {
namespace {

// Empties every field of the dialog that is up, then confirms it.
void ConfirmEmpty(QDialog &dialog)
{
    for (QComboBox *box : dialog.findChildren<QComboBox *>()) {
        if (box->isEditable())
            box->setCurrentText(QString());
        else if (const int none = box->findText(QString()); none >= 0)
            box->setCurrentIndex(none);
    }
    for (QLineEdit *line : dialog.findChildren<QLineEdit *>()) {
        if (!qobject_cast<QComboBox *>(line->parentWidget()))
            line->clear();
    }
    for (QCheckBox *check : dialog.findChildren<QCheckBox *>())
        check->setChecked(false);
    if (auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("cmdOk")))
        ok->click();
    else
        dialog.reject();
}

// Every dialog of the HTML commands, confirmed with its fields left empty, adds no attribute
// for them: no name="" nor value="". alt="" stays (a picture that says nothing), and so do the
// empty frames and parameters that the frame set, the object and the applet lay out to be
// filled in.
TEST_F(MarkupFixture, AFieldLeftEmptyAddsNoAttribute)
{
    QTimer confirmer;
    confirmer.setInterval(10);
    QObject::connect(&confirmer, &QTimer::timeout, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            ConfirmEmpty(*dialog);
    });
    confirmer.start();
    const QRegularExpression scaffold(
        QStringLiteral(R"(<frame src="" name="">|<param name="" value="">| alt="")"));
    int asked = 0;
    auto check = [&](const QString &what, const std::function<void()> &run) {
        SCOPED_TRACE(what.toStdString());
        // a frame set lets the frames in
        SetPage(QStringLiteral("<frameset></frameset>"), 0, 0);
        spy->clear();
        run();
        if (spy->isEmpty())
            return;
        ++asked;
        QString inserted = Text();
        inserted.replace(scaffold, QString());
        EXPECT_FALSE(inserted.contains(QStringLiteral("=\"\""))) << Text().toStdString();
    };
    for (const CommandProcedure &p : MarkupProcedures()) {
        const QString name = QLatin1String(p.name);
        if (name == u"InsertHtmlCharacters" || name == u"OpenScriptPad")
            continue;
        if (p.takes == CommandProcedure::Takes::Nothing)
            check(name, p.nothing);
        else if (p.takes == CommandProcedure::Takes::Index)
            for (int level = 1; level <= 6; ++level)
                check(name + QString::number(level), [&p, level] { p.index(level); });
        else if (p.takes == CommandProcedure::Takes::KindAndSubKind)
            for (int kind = 1; kind <= 9; ++kind)
                for (const std::optional<int> sub : {std::optional<int>(), std::optional<int>(2)})
                    check(name + QString::number(kind),
                          [&p, kind, sub] { p.kindAndSubKind(kind, sub); });
    }
    EXPECT_GT(asked, 150);
}

} // namespace
} // namespace tav::test
