#include "platform/ScriptPadEngine.h"

#include "platform/FitToContents.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace tav {

QString ScriptPadEngine::ScriptLines(const QString &script)
{
    // the page's box has one kind of line break; a CR LF from a pasted script would count as
    // two characters there and put the caret and the closing tag astray
    QStringList lines = script.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // the element's closing tag takes a line of its own: a last line break of the script adds
    // no empty line before it
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QString out;
    for (const QString &line : lines)
        out += line + u'\n';
    return out;
}

bool ScriptPadEngine::InsertScript(const QString &script)
{
    return InsertOperation(QStringLiteral("ScriptBlock"), {}, ScriptLines(script));
}

void ScriptPadEngine::ShowScriptPad(const QString &selText)
{
    QPlainTextEdit *box = TargetTextBox();
    if (!box)
        return;
    frmScriptPad pad(selText, Language(), box->window());
    if (pad.exec() == QDialog::Accepted && TargetTextBox() == box)
        InsertScript(pad.txtScript->toPlainText());
}

frmScriptPad::frmScriptPad(const QString &script, int language, QWidget *parent)
    : QDialog(parent), txtScript(new QPlainTextEdit(this)),
      cmdInsert(new QPushButton(
          language == 1 ? QStringLiteral("&Insérer") : QStringLiteral("&Insert"), this)),
      cmdCancel(new QPushButton(
          language == 1 ? QStringLiteral("&Annuler") : QStringLiteral("&Cancel"), this))
{
    setObjectName(QStringLiteral("frmScriptPad"));
    setWindowTitle(language == 1 ? QStringLiteral("Editeur de Scripts")
                                 : QStringLiteral("Script Pad"));
    txtScript->setObjectName(QStringLiteral("txtScript"));
    cmdInsert->setObjectName(QStringLiteral("cmdInsert"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    txtScript->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtScript->setPlainText(script);
    txtScript->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdInsert);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtScript);
    layout->addLayout(buttons);
    FitToContents(*this);
    resize(560, 380);

    connect(cmdInsert, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace tav
