#pragma once

#include <QString>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextDocument;
class QTextEdit;

namespace tav {

// What the user wrote in the technical-support form.
struct SupportRequest
{
    QString dateHour;
    QString address;
    QString email;
    QString problem;
};

// Replaces the document's content with the printed request: a centred title in the
// language (1 French, else English), then the fields under their French labels.
void BuildSupportRequest(QTextDocument &document, const SupportRequest &request, int langue);

// The technical-support form: a modeless window in which the user writes a request and
// prints it. One instance at a time (ShowSupTech); it deletes itself when closed, and
// App().windows.gSupTechOpen is true while it exists.
class frmComSupTech final : public QWidget
{
    Q_OBJECT
public:
    explicit frmComSupTech(QWidget *parent = nullptr);
    ~frmComSupTech() override;

    QGroupBox *const Frame1;
    QLabel *const Label1;
    QLineEdit *const CDateHour;
    QLabel *const Label5;
    QPlainTextEdit *const CAddress;
    QLabel *const Label6;
    QLineEdit *const CEmail;
    QGroupBox *const Frame2;
    QPlainTextEdit *const CProblem;
    QPushButton *const cmdPrint;
    QPushButton *const cmdClose;
    // Hidden: the request is built here and printed from here.
    QTextEdit *const CPrinter;

    // The captions of the window and its controls in the language (1 French, else English).
    void SetCaptions(int langue);

private:
    void buildLayout();
    void UpdatePrintState();
    void PrintRequest();
};

// Shows the form without waiting; when it is already loaded, brings the same instance
// forward with what was typed.
frmComSupTech *ShowSupTech();
// The loaded form, or null.
frmComSupTech *TheSupTech();

} // namespace tav
