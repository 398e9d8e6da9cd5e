/*
 * Builds a dialog of labelled combo boxes, one for each HTML attribute, and turns what they hold
 * into attribute text. The add methods all go through addRow, which names the box after its
 * attribute and records it in m_rows; that name is both the lookup key and the name written to the
 * markup. File, address and colour rows add a button whose handler puts the chosen value into the
 * box. A caller adds its rows, calls finish to lay out the form, and later reads the result
 * through value or attributes.
 */
#include "platform/frmHtmlAttributes.h"

#include "platform/CommonDialogs.h"
#include "platform/HtmlEngine.h"
#include "platform/HtmlItemDialog.h"
#include "platform/Platform.h"
#include "platform/UZUrlBdr.h"

#include <QColor>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tav {

frmHtmlAttributes::frmHtmlAttributes(QWidget *parent, int language, const QString &title)
    : QDialog(parent), cmdOk(new QPushButton(this)), cmdCancel(new QPushButton(this)),
      m_language(language), m_form(new QFormLayout)
{
    // m_form has no parent yet; finish passes it on once the rows are in it.
    setObjectName(QStringLiteral("frmHtmlAttributes"));
    setWindowTitle(title);
}

QComboBox *frmHtmlAttributes::addRow(const char *attribute, const QString &english,
                                     const QString &french, QWidget *button)
{
    auto *box = new QComboBox(this);
    // This name is what field searches for and AttributeText writes out, so it must be the exact
    // attribute name.
    box->setObjectName(QLatin1String(attribute));
    // The dialog owns the boxes and m_rows only points to them. Its order, the order of the add
    // calls, is also the order in which attributes() writes them.
    m_rows.push_back(box);
    // the label's access key goes to the box, also on a row with a button
    auto *label = new QLabel(m_language == 1 ? french : english, this);
    // Set by hand because QFormLayout makes a buddy itself only when it creates the label from a
    // string.
    label->setBuddy(box);
    if (!button) {
        m_form->addRow(label, box);
        return box;
    }
    auto *row = new QHBoxLayout;
    row->addWidget(box, 1);
    row->addWidget(button);
    m_form->addRow(label, row);
    return box;
}

QComboBox *frmHtmlAttributes::addEditableRow(const char *attribute, const QString &english,
                                            const QString &french, QWidget *button,
                                            const QStringList &offered, const QString &initial)
{
    QComboBox *box = addRow(attribute, english, french, button);
    box->setEditable(true);
    // Pressing Enter in the box must not add the typed text to the offered list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(offered);
    // Has to follow addItems, which selects the first offered value in an empty box. Setting the
    // text afterwards, even to nothing, keeps an attribute the user never touched out of the
    // markup.
    box->setCurrentText(initial);
    return box;
}

QComboBox *frmHtmlAttributes::addText(const char *attribute, const QString &english,
                                      const QString &french, const QStringList &offered,
                                      const QString &initial)
{
    return addEditableRow(attribute, english, french, nullptr, offered, initial);
}

QComboBox *frmHtmlAttributes::addChoice(const char *attribute, const QString &english,
                                        const QString &french, const QStringList &options)
{
    // The box is not editable and starts on its first option. An empty first option therefore
    // leaves the attribute out until the user picks another.
    QComboBox *box = addRow(attribute, english, french);
    box->addItems(options);
    return box;
}

QComboBox *frmHtmlAttributes::addFile(const char *attribute, const QString &english,
                                      const QString &french, const QStringList &offered,
                                      const QString &startFolder, const QString &filter)
{
    auto *browse = new QPushButton(this);
    browse->setObjectName(QLatin1String(attribute) + QStringLiteral("Browse"));
    browse->setText(m_language == 1 ? QStringLiteral("&Parcourir...")
                                    : QStringLiteral("&Browse..."));
    QComboBox *box = addEditableRow(attribute, english, french, browse, offered, QString());
    // The folder and filter are captured by copy, since the click comes long after the caller's
    // references may be gone.
    connect(browse, &QPushButton::clicked, this, [this, box, startFolder, filter] {
        CommonDialog dialog;
        dialog.DialogTitle = windowTitle();
        dialog.InitDir = startFolder;
        // The filter is a series of description and pattern pairs split by '|'. It must hold at
        // least one pair and not end with a bar, as the catch-all pair is joined on with its own.
        dialog.Filter = filter + (m_language == 1 ? QStringLiteral("|Tous (*.*)|*.*")
                                                  : QStringLiteral("|All (*.*)|*.*"));
        if (Dialogs().ShowOpen(dialog, this) && !dialog.FileName.isEmpty())
            box->setCurrentText(dialog.FileName);
    });
    return box;
}

QComboBox *frmHtmlAttributes::addAddress(const char *attribute, const QString &english,
                                         const QString &french, const QStringList &offered,
                                         const QString &startFolder, const QString &initial)
{
    auto *build = new QPushButton(QStringLiteral("..."), this);
    build->setObjectName(QLatin1String(attribute) + QStringLiteral("Build"));
    QComboBox *box = addEditableRow(attribute, english, french, build, offered, initial);
    connect(build, &QPushButton::clicked, this, [this, box, startFolder] {
        UZUrlBdr builder(this);
        builder.Language = m_language;
        builder.StartFolder = startFolder;
        // Connected before EditLink so that an address reported during that call reaches the box.
        // The builder is local to this handler, so nothing can arrive after it returns.
        connect(&builder, &UZUrlBdr::NewLinkCreated, box,
                [box](const QString &url, const QString &) { box->setCurrentText(url); });
        builder.EditLink(true, false, box->currentText().trimmed());
    });
    return box;
}

QComboBox *frmHtmlAttributes::addColour(const char *attribute, const QString &english,
                                        const QString &french, const QString &initial)
{
    auto *pick = new QPushButton(QStringLiteral("..."), this);
    pick->setObjectName(QLatin1String(attribute) + QStringLiteral("Pick"));
    QComboBox *box = addEditableRow(attribute, english, french, pick, {}, initial);
    connect(pick, &QPushButton::clicked, this, [this, box] {
        CommonDialog dialog;
        // Accepts colour names as well as "#RRGGBB". For "#FF8000" the packed value is 255 + 128 *
        // 256 + 0 = 33023; text that is no colour leaves the dialog without a starting one.
        const QColor current(box->currentText().trimmed());
        if (current.isValid()) {
            // red in the low byte
            dialog.Color = current.red() | current.green() << 8 | current.blue() << 16;
            dialog.Flags = cdl::CCRGBInit;
        }
        if (!Dialogs().ShowColor(dialog, this))
            return;
        // Unpacks in the same order, red lowest. The box gets the upper case "#RRGGBB" form, even
        // if it held a colour name before.
        const QColor chosen(dialog.Color & 0xFF, (dialog.Color >> 8) & 0xFF,
                            (dialog.Color >> 16) & 0xFF);
        box->setCurrentText(chosen.name().toUpper());
    });
    return box;
}

// Case matters, and if two rows share a name the one added first is found. Null when there is no
// such row.
QComboBox *frmHtmlAttributes::field(const char *attribute) const
{
    for (QComboBox *box : m_rows)
        if (box->objectName() == QLatin1String(attribute))
            return box;
    return nullptr;
}

// Empty both for a blank box and for an attribute without a row; use field to tell them apart.
QString frmHtmlAttributes::value(const char *attribute) const
{
    QComboBox *box = field(attribute);
    return box ? box->currentText().trimmed() : QString();
}

// The leading blank lets the pieces be joined directly behind a tag name.
static QString AttributeText(const QComboBox *box)
{
    const QString value = box->currentText().trimmed();
    if (value.isEmpty())
        return {};
    return u' ' + box->objectName() + QStringLiteral("=\"") + HtmlEngine::AttributeValue(value) +
           u'"';
}

QString frmHtmlAttributes::attributes() const
{
    QString out;
    for (const QComboBox *box : m_rows)
        out += AttributeText(box);
    return out;
}

// Writes in the order of the names given, not of the rows, and skips names that have no row. A
// caller can so divide one form between several tags.
QString frmHtmlAttributes::attributes(std::initializer_list<const char *> names) const
{
    QString out;
    for (const char *name : names)
        if (const QComboBox *box = field(name))
            out += AttributeText(box);
    return out;
}

// To be called after the add methods, since it hands over the form they filled. HitOk is passed by
// address so that the helper can set it.
void frmHtmlAttributes::finish()
{
    LayOutItemDialog(*this, m_form, cmdOk, cmdCancel, &HitOk, m_language);
}

} // namespace tav
