/*
 * Lets the user write a support request and prints it from a hidden rich-text document.
 * ShowSupTech creates the one form or brings it forward; the constructor fills the date from the
 * clock and the address and e-mail from the settings. Edits to the address and the problem decide
 * whether Print is enabled. PrintRequest stores the address, rebuilds the document through
 * BuildSupportRequest and then asks for a printer. Closing deletes the form, which empties the
 * guarded pointer and clears the open flag in App().
 */
#include "core/frmComSupTech.h"

#include "core/AppState.h"
#include "core/DefaultPointerWhileShown.h"
#include "core/Twips.h"
#include "platform/CommonDialogs.h"
#include "platform/FitToContents.h"
#include "platform/Platform.h"
#include "platform/UtilityLibrary.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace tav {

static const QString kMakerName = QStringLiteral("Uvo.Z Development");

// Writes through one cursor from top to bottom, so the order of the calls is the order on paper.
void BuildSupportRequest(QTextDocument &document, const SupportRequest &request, int langue)
{
    document.clear();
    QTextCursor cursor(&document);

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    QTextCharFormat title;
    title.setFontPointSize(14);
    title.setFontWeight(QFont::Bold);
    title.setFontItalic(true);
    // A cleared document still holds one empty block. The title's formats are set on that block,
    // since inserting a new one would leave an empty line above the title.
    cursor.setBlockFormat(centred);
    cursor.setBlockCharFormat(title);
    cursor.insertText(langue == 1 ? QStringLiteral("Demande de Support Technique")
                                  : QStringLiteral("Technical Support"),
                      title);
    // These two blocks stay empty; the left-aligned block inserted further down takes the first
    // field, so two blank lines follow the title.
    cursor.insertBlock(centred, title);
    cursor.insertBlock(centred, title);

    QTextBlockFormat left;
    left.setAlignment(Qt::AlignLeft);
    QTextCharFormat plain;
    plain.setFontPointSize(11);
    plain.setFontWeight(QFont::Normal);
    plain.setFontItalic(false);
    plain.setFontUnderline(false);
    // A copy of plain, so captions keep its size and differ only in weight and underline.
    QTextCharFormat label = plain;
    label.setFontWeight(QFont::Bold);
    label.setFontUnderline(true);
    cursor.insertBlock(left, plain);

    // The first break ends the current line and each further one leaves a blank line: a count of 2
    // gives one blank line, 5 gives four.
    const auto breaks = [&cursor, &left, &plain](int count) {
        for (int i = 0; i < count; ++i)
            cursor.insertBlock(left, plain);
    };
    const auto field = [&](const QString &caption, const QString &text, int lineBreaks) {
        cursor.insertText(caption, label);
        cursor.insertText(u' ' + text, plain);
        breaks(lineBreaks);
    };
    // the labels are French whatever the language
    field(QStringLiteral("Date / Heure:"), request.dateHour, 2);
    field(QStringLiteral("Adresse:"), request.address, 2);
    field(QStringLiteral("Adresse Email:"), request.email, 5);
    cursor.insertText(QStringLiteral("Problème (s):"), label);
    breaks(2);
    // insertText turns line feeds into new blocks, so the problem keeps the line breaks the user
    // typed.
    cursor.insertText(request.problem, plain);
}

// The form deletes itself on close and the QPointer then reads null, so the next ShowSupTech
// builds a fresh form.
static QPointer<frmComSupTech> &Instance()
{
    static QPointer<frmComSupTech> instance;
    return instance;
}

frmComSupTech *TheSupTech()
{
    return Instance().data();
}

frmComSupTech *ShowSupTech()
{
    if (!Instance())
        Instance() = new frmComSupTech;
    frmComSupTech *form = Instance().data();
    // show changes nothing on a form that is already visible; raise and activateWindow are what
    // bring it forward from behind other windows.
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

frmComSupTech::frmComSupTech(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      Frame1(new QGroupBox(this)), Label1(new QLabel(Frame1)), CDateHour(new QLineEdit(Frame1)),
      Label5(new QLabel(Frame1)), CAddress(new QPlainTextEdit(Frame1)), Label6(new QLabel(Frame1)),
      CEmail(new QLineEdit(Frame1)), Frame2(new QGroupBox(this)),
      CProblem(new QPlainTextEdit(Frame2)), cmdPrint(new QPushButton(this)),
      cmdClose(new QPushButton(this)), CPrinter(new QTextEdit(this))
{
    // Closing deletes the object, so the form must be created with new and not touched through a
    // plain pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmComSupTech"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    CDateHour->setObjectName(QStringLiteral("CDateHour"));
    Label5->setObjectName(QStringLiteral("Label5"));
    CAddress->setObjectName(QStringLiteral("CAddress"));
    Label6->setObjectName(QStringLiteral("Label6"));
    CEmail->setObjectName(QStringLiteral("CEmail"));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    CProblem->setObjectName(QStringLiteral("CProblem"));
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    CPrinter->setObjectName(QStringLiteral("CPrinter"));
    CPrinter->hide();
    CDateHour->setReadOnly(true);
    CAddress->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CProblem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CAddress->setTabChangesFocus(true);
    // The buddies make the letters marked with & in the captions move the focus to the fields.
    Label5->setBuddy(CAddress);
    Label6->setBuddy(CEmail);

    // English is the design language; French replaces it at load
    SetCaptions(2);
    buildLayout();

    Utility().ApplyFont(*this, App().settings.gFontName);
    // Paired with the destructor, which clears the flag however the form is destroyed.
    App().windows.gSupTechOpen = true;
    if (App().gLangue == 1)
        SetCaptions(1);
    // Taken once, when the form opens, so a request printed later still carries this time.
    CDateHour->setText(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
    CEmail->setText(App().settings.gUserEMail);
    CAddress->setPlainText(App().settings.gUserAddress);
    new DefaultPointerWhileShown(*this);

    // Connected after the fields are filled, so the filling triggers no update. The explicit call
    // below sets the first state: Print starts disabled, since the problem is still empty.
    connect(CAddress, &QPlainTextEdit::textChanged, this, &frmComSupTech::UpdatePrintState);
    connect(CProblem, &QPlainTextEdit::textChanged, this, &frmComSupTech::UpdatePrintState);
    connect(cmdPrint, &QPushButton::clicked, this, &frmComSupTech::PrintRequest);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    UpdatePrintState();
}

frmComSupTech::~frmComSupTech()
{
    App().windows.gSupTechOpen = false;
}

// Sets the full set of captions on each call, so a second call can switch the language of a live
// form.
void frmComSupTech::SetCaptions(int langue)
{
    const bool french = langue == 1;
    setWindowTitle(kMakerName + (french ? QStringLiteral(" : Support Technique")
                                        : QStringLiteral(" : Technical Support")));
    Frame1->setTitle(french ? QStringLiteral("Informations générales")
                            : QStringLiteral("General Informations"));
    Label1->setText(french ? QStringLiteral("Date / Heure: ") : QStringLiteral("Date / Time: "));
    Label5->setText(french ? QStringLiteral("&Adresse: ") : QStringLiteral("A&ddress: "));
    Label6->setText(QStringLiteral("E-&Mail: "));
    Frame2->setTitle(french ? QStringLiteral("&Exposez-moi votre problème")
                            : QStringLiteral("Expose me your problem"));
    cmdPrint->setText(french ? QStringLiteral("&Imprimer") : QStringLiteral("&Print"));
    cmdClose->setText(french ? QStringLiteral("&Fermer") : QStringLiteral("&Close"));
}

void frmComSupTech::buildLayout()
{
    auto *fields = new QGridLayout(Frame1);
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(CDateHour, 0, 1);
    fields->addWidget(Label5, 1, 0, Qt::AlignTop);
    fields->addWidget(CAddress, 1, 1);
    fields->addWidget(Label6, 2, 0);
    fields->addWidget(CEmail, 2, 1);
    // Uses the font in force at this moment: a line spacing of 16 pixels gives 16 * 3 + 12 = 60
    // pixels.
    CAddress->setFixedHeight(CAddress->fontMetrics().lineSpacing() * 3 + 12);

    auto *problem = new QVBoxLayout(Frame2);
    problem->addWidget(CProblem);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2, 1);
    layout->addLayout(buttons);
    FitToContents(*this);

    // 473 by 450 pixels (7095 / 15 and 6750 / 15), set before the move because the centring uses
    // rect().
    resize(7095 / TwipsPerPixel, 6750 / TwipsPerPixel);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// The e-mail may stay empty. The texts are not trimmed, so a single space counts as filled in.
void frmComSupTech::UpdatePrintState()
{
    cmdPrint->setEnabled(!CAddress->toPlainText().isEmpty() && !CProblem->toPlainText().isEmpty());
}

void frmComSupTech::PrintRequest()
{
    // the typed address becomes the stored one, whether or not the printing succeeds
    App().settings.gUserAddress = CAddress->toPlainText();
    // The braces fill SupportRequest in field order: date, address, e-mail, problem. All four are
    // strings, so swapping two would still compile and print them under the wrong labels.
    BuildSupportRequest(
        *CPrinter->document(),
        {CDateHour->text(), CAddress->toPlainText(), CEmail->text(), CProblem->toPlainText()},
        App().gLangue);
    CommonDialog dialog;
    dialog.Flags = cdl::PDNoSelection;
    // On false nothing is printed; the built document stays in the hidden editor until the next
    // request replaces it.
    if (!Dialogs().ShowPrinter(dialog, this))
        return;
    // a printer that fails ends the job quietly
    CPrinter->document()->print(&Dialogs().Printer());
}

} // namespace tav
