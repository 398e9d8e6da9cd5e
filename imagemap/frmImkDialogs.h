#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace tav {

class UZUrlBdr;

// The two URL dialogs of the image map editor leave only through their OK: the close box and
// Escape are refused until OK has been pressed (MapOk). Their answers go to the shared values.
class ImkUrlDialogBase : public QDialog
{
    Q_OBJECT
public:
    bool MapOk = false;
    QGroupBox *Frame1 = nullptr;
    QComboBox *CUrl = nullptr;
    QPushButton *CmdUrl = nullptr;
    QPushButton *cmdOk = nullptr;

    void reject() override;

protected:
    ImkUrlDialogBase(QWidget *owner, UZUrlBdr *builder);
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    UZUrlBdr *m_builder;
};

// The default URL of a newly loaded picture (gMapDefaultUrl).
class frmImkMapDefault final : public ImkUrlDialogBase
{
    Q_OBJECT
public:
    frmImkMapDefault(QWidget *owner, UZUrlBdr *builder, const QString &documentPath);

private:
    void Ok();
    void BuildUrl();
    QString m_documentPath;
};

// The URL and comment of the shape just completed (gMapShapeUrl, gMapShapeComment).
class frmImkMapUrl final : public ImkUrlDialogBase
{
    Q_OBJECT
public:
    frmImkMapUrl(QWidget *owner, UZUrlBdr *builder, const QString &documentPath);
    QGroupBox *Frame2 = nullptr;
    QPlainTextEdit *CComment = nullptr;

private:
    void Ok();
    void BuildUrl();
    QString m_documentPath;
};

// The map text of the current syntax, read-only.
class frmImkMapDefinition final : public QDialog
{
    Q_OBJECT
public:
    frmImkMapDefinition(QWidget *owner, const QString &text);
    QPlainTextEdit *Texte = nullptr;
    QPushButton *cmdOk = nullptr;
};

} // namespace tav
