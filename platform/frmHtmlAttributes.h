#pragma once

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QPushButton;

namespace tav {

// The HTML engine's dialog for an element's attributes: one row per attribute, each a combo
// box named after its attribute (typed values, a fixed choice, a file with Browse, a colour
// with the colour chooser), then OK and Cancel. The engine adds the rows it needs.
class frmHtmlAttributes final : public QDialog
{
    Q_OBJECT
public:
    // language: 1 French, else English.
    frmHtmlAttributes(QWidget *parent, int language, const QString &title);

    // A typed value, offered the entries given (a history list); starts with initial.
    QComboBox *addText(const char *attribute, const QString &english, const QString &french,
                       const QStringList &offered = {}, const QString &initial = {});
    // One of the options; an empty first option leaves the attribute out.
    QComboBox *addChoice(const char *attribute, const QString &english, const QString &french,
                         const QStringList &options);
    // A typed value or a file picked with Browse, which starts in startFolder.
    QComboBox *addFile(const char *attribute, const QString &english, const QString &french,
                       const QStringList &offered, const QString &startFolder,
                       const QString &filter);
    // An address, typed or made with the link builder (picking a file starts in startFolder).
    QComboBox *addAddress(const char *attribute, const QString &english, const QString &french,
                          const QStringList &offered, const QString &startFolder,
                          const QString &initial = {});
    // A colour as "#RRGGBB", typed or picked with the colour chooser.
    QComboBox *addColour(const char *attribute, const QString &english, const QString &french,
                         const QString &initial = {});

    // An attribute without value, there when ticked.
    QCheckBox *addCheck(const char *attribute, const QString &english, const QString &french);

    // The row of an attribute; null when the dialog has none.
    QComboBox *field(const char *attribute) const;
    // The box of an attribute without value; null when the dialog has none.
    QCheckBox *check(const char *attribute) const;
    // The trimmed value of an attribute's row.
    QString value(const char *attribute) const;
    // ` name="value"` for each row with a value, in the order of the rows, escaped (the
    // ticked boxes add ` name`).
    QString attributes() const;
    // The same for the named rows only.
    QString attributes(std::initializer_list<const char *> names) const;

    QPushButton *const cmdOk;
    QPushButton *const cmdCancel;
    bool HitOk = false;

    // Lays out the rows and the buttons, the first row that can be typed in taking the focus;
    // called once the rows are added.
    void finish();

private:
    QComboBox *addRow(const char *attribute, const QString &english, const QString &french,
                      QWidget *button = nullptr);
    QComboBox *addEditableRow(const char *attribute, const QString &english, const QString &french,
                              QWidget *button, const QStringList &offered, const QString &initial);

    int m_language;
    QFormLayout *m_form;
    std::vector<QComboBox *> m_rows;
    std::vector<QCheckBox *> m_checks;
    std::vector<QWidget *> m_order; // every row, as laid out
};

} // namespace tav
