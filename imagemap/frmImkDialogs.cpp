/*
 * Builds the editor's small forms: two that ask for a URL and one that shows the map text. The
 * base constructor creates the URL field, the builder button and OK; the derived constructors lay
 * them out and connect them. Ok() stores the answer in the values shared through MapValues(), adds
 * the URL to the common history and accepts, and its setting of MapOk is what unlocks closing.
 * BuildUrl() lets the link builder fill the fields through a signal connected just for that call.
 */
#include "imagemap/frmImkDialogs.h"

#include "core/AppState.h"
#include "core/HistoryLists.h"
#include "imagemap/ImageMapValues.h"
#include "platform/Platform.h"
#include "platform/TextProvider.h"
#include "platform/UZUrlBdr.h"
#include "platform/UtilityLibrary.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tav {

static const QString kHistory = QStringLiteral("HyperLink.Tav");

static int Twips(int twips)
{
    // Converts at 15 twips to the pixel, dropping the remainder: 5040 by 1215 becomes 336 by 81.
    return twips / 15;
}

ImkUrlDialogBase::ImkUrlDialogBase(QWidget *owner, UZUrlBdr *builder)
    : QDialog(owner), m_builder(builder)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    Frame1 = new QGroupBox(this);
    CUrl = new QComboBox(Frame1);
    CUrl->setEditable(true);
    // Return in the field must not add an entry by itself; the history is updated in Ok().
    CUrl->setInsertPolicy(QComboBox::NoInsert);
    CUrl->setObjectName(QStringLiteral("CUrl"));
    CmdUrl = new QPushButton(QStringLiteral("..."), Frame1);
    CmdUrl->setObjectName(QStringLiteral("CmdUrl"));
    // Keeps Return from pressing this button, so that it goes to the default button, cmdOk.
    CmdUrl->setAutoDefault(false);
    auto *row = new QHBoxLayout(Frame1);
    row->addWidget(CUrl, 1);
    row->addWidget(CmdUrl);
    cmdOk = new QPushButton(Texts().Text(u"ImkOk"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    LoadHistoryList(*CUrl, kHistory);
    CUrl->model()->sort(0);
    // Filling a combo box can select an entry, so selection and text are cleared to open the
    // dialog with an empty URL.
    CUrl->setCurrentIndex(-1);
    CUrl->setEditText({});
}

void ImkUrlDialogBase::reject()
{
    // Escape ends up here; doing nothing keeps the dialog open until Ok() has set MapOk.
    if (MapOk)
        QDialog::reject();
}

void ImkUrlDialogBase::closeEvent(QCloseEvent *event)
{
    if (!MapOk)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void ImkUrlDialogBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    unsetCursor();
}

frmImkMapDefault::frmImkMapDefault(QWidget *owner, UZUrlBdr *builder, const QString &documentPath)
    : ImkUrlDialogBase(owner, builder), m_documentPath(documentPath)
{
    setWindowTitle(Texts().Text(u"ImkDefaultCaption"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(cmdOk, 0, Qt::AlignRight);
    resize(Twips(5040), Twips(1215));
    Utility().ApplyFont(*this, App().settings.gFontName);
    connect(cmdOk, &QPushButton::clicked, this, &frmImkMapDefault::Ok);
    connect(CmdUrl, &QPushButton::clicked, this, &frmImkMapDefault::BuildUrl);
}

void frmImkMapDefault::Ok()
{
    // Set before accept(), so that reject() and closeEvent() no longer refuse.
    MapOk = true;
    MapValues().gMapDefaultUrl = CUrl->currentText();
    AddToHistoryList(*CUrl, kHistory);
    accept();
}

// Prepares the builder for one run and starts it. The tag names the caller, whose handler compares
// it before taking the result. With a project open the edit also gets the project folder and the
// document path; otherwise documentPath is not used.
static void RunBuilder(UZUrlBdr &builder, const QString &tag, const QString &documentPath,
                       bool withText, const QString &url, const QString &text)
{
    const AppState &app = App();
    builder.Tag = tag;
    builder.StartFolder = app.settings.gHtmlFiles;
    builder.LinkKind = 4;
    builder.Language = app.gLangue;
    if (app.project.gProjectOpen)
        builder.EditLinkInProject(app.project.gProjectLocalFolder, documentPath, true, withText,
                                  url, text);
    else
        builder.EditLink(true, withText, url, text);
}

void frmImkMapDefault::BuildUrl()
{
    if (!m_builder)
        return;
    // The builder outlives this call, so the connection is made for one run only. Left in place, a
    // second click would add another handler and a result would be taken twice.
    const auto link = connect(m_builder, &UZUrlBdr::NewLinkCreated, this,
                              [this](const QString &url, const QString &) {
                                  if (m_builder->Tag == u"Default")
                                      CUrl->setEditText(url);
                              });
    RunBuilder(*m_builder, QStringLiteral("Default"), m_documentPath, false, {}, {});
    disconnect(link);
}

frmImkMapUrl::frmImkMapUrl(QWidget *owner, UZUrlBdr *builder, const QString &documentPath)
    : ImkUrlDialogBase(owner, builder), m_documentPath(documentPath)
{
    setWindowTitle(Texts().Text(u"ImkUrlCaption"));
    Frame1->setTitle(Texts().Text(u"ImkUrlFrame"));
    Frame2 = new QGroupBox(Texts().Text(u"ImkCommentFrame"), this);
    CComment = new QPlainTextEdit(Frame2);
    CComment->setObjectName(QStringLiteral("CComment"));
    CComment->setTabChangesFocus(true);
    auto *commentLayout = new QVBoxLayout(Frame2);
    commentLayout->addWidget(CComment);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2, 1);
    layout->addWidget(cmdOk, 0, Qt::AlignRight);
    resize(Twips(5040), Twips(2655));
    Utility().ApplyFont(*this, App().settings.gFontName);
    connect(cmdOk, &QPushButton::clicked, this, &frmImkMapUrl::Ok);
    connect(CmdUrl, &QPushButton::clicked, this, &frmImkMapUrl::BuildUrl);
    CUrl->setFocus();
}

void frmImkMapUrl::Ok()
{
    MapOk = true;
    ImageMapValues &values = MapValues();
    values.gMapShapeUrl = CUrl->currentText();
    const QString comment = CComment->toPlainText();
    // Only a comment with text gets the leading mark: door becomes #door, while an empty field
    // gives an empty string.
    values.gMapShapeComment = comment.isEmpty() ? QString() : u'#' + comment;
    AddToHistoryList(*CUrl, kHistory);
    accept();
}

void frmImkMapUrl::BuildUrl()
{
    if (!m_builder)
        return;
    // Unlike the default dialog, this one takes the link text as well and puts it in the comment
    // field, replacing what was there.
    const auto link = connect(m_builder, &UZUrlBdr::NewLinkCreated, this,
                              [this](const QString &url, const QString &text) {
                                  if (m_builder->Tag == u"Url") {
                                      CUrl->setEditText(url);
                                      CComment->setPlainText(text);
                                  }
                              });
    // The builder gets the current field contents, where the default dialog gives it empty
    // strings.
    RunBuilder(*m_builder, QStringLiteral("Url"), m_documentPath, true, CUrl->currentText(),
               CComment->toPlainText());
    disconnect(link);
    CUrl->setFocus();
}

frmImkMapDefinition::frmImkMapDefinition(QWidget *owner, const QString &text) : QDialog(owner)
{
    setWindowTitle(Texts().Text(u"ImkCaption"));
    Texte = new QPlainTextEdit(this);
    Texte->setObjectName(QStringLiteral("Texte"));
    // Each map line stays on one row; long ones scroll sideways.
    Texte->setLineWrapMode(QPlainTextEdit::NoWrap);
    Texte->setPlainText(text);
    Texte->setReadOnly(true);
    cmdOk = new QPushButton(Texts().Text(u"ImkOk"), this);
    cmdOk->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Texte, 1);
    layout->addWidget(cmdOk, 0, Qt::AlignRight);
    resize(Twips(6645), Twips(5535));
    Utility().ApplyFont(*this, App().settings.gFontName);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace tav
