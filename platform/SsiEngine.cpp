/*
 * Turns an operation into a server-side directive: Insert asks the item's questions, rewrites each
 * answer for its place and passes them all to InsertOperation. The saved labels feed the dialog
 * before it opens, and label answers are added to them after it is accepted. How an answer is
 * escaped depends on the question's kind and on whether the directive is one whose entities are
 * decoded.
 */
#include "platform/SsiEngine.h"

#include "platform/EngineCatalogue.h"

namespace tav {

QStringList SsiEngine::Labels() const
{
    return m_history.load && !m_labelsFile.isEmpty() ? m_history.load(m_labelsFile) : QStringList();
}

void SsiEngine::AddLabel(const QString &label)
{
    if (label.isEmpty() || !m_history.save || m_labelsFile.isEmpty())
        return;
    QStringList labels = Labels();
    // The comparison is case-sensitive. A label already kept stays where it is; a new one goes to
    // the front, so the list runs from newest to oldest addition.
    if (labels.contains(label))
        return;
    labels.prepend(label);
    m_history.save(m_labelsFile, labels);
}

bool SsiEngine::DecodesEntities(const QString &markup)
{
    // The blank that ends each prefix keeps a longer directive name with the same beginning from
    // matching.
    for (const QStringView directive :
         {u"<!--#include ", u"<!--#fsize ", u"<!--#flastmod ", u"<!--#exec "})
        if (markup.startsWith(directive))
            return true;
    return false;
}

// The last backslash of a value would escape the closing quote.
static QString EntityText(const QString &value)
{
    // The backslash is replaced after AttributeValue has run, so the entity added here is not
    // itself escaped.
    QString text = HtmlEngine::AttributeValue(value);
    if (text.endsWith(u'\\')) {
        text.chop(1);
        text += QStringLiteral("&#92;");
    }
    return text;
}

QString SsiEngine::DirectiveValue(QuestionKind kind, const QString &value, bool decoded)
{
    if (kind == QuestionKind::Label || kind == QuestionKind::Name) {
        QString name;
        // isLetterOrNumber also accepts accented letters, so the test against 128 limits the name
        // to ASCII: "prix-été 2" becomes "prixt2". A value with no usable character gives an empty
        // name.
        for (const QChar c : value)
            if ((c.isLetterOrNumber() && c.unicode() < 128) || c == u'_')
                name += c;
        return name;
    }
    if (decoded)
        return EntityText(value);
    QString text = value;
    // on one line, as every attribute value is written
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // CR LF pairs were replaced first, so each of them leaves one blank and not two.
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    text.replace(u'"', QStringLiteral("\\\""));
    if (text.endsWith(u'\\')) {
        // a blank ends an expression as well; a text (a message, a format) goes to the page,
        // which reads the entity
        if (kind == QuestionKind::Expression || kind == QuestionKind::Condition) {
            text += u' ';
        } else {
            text.chop(1);
            text += QStringLiteral("&#92;");
        }
    }
    return text;
}

QString SsiEngine::SetValueParameter(const QString &value)
{
    if (value.endsWith(u'\\'))
        return QStringLiteral(" decoding=\"entity\" value=\"") + EntityText(value) + u'"';
    return QStringLiteral(" value=\"") + DirectiveValue(QuestionKind::Text, value, false) + u'"';
}

void SsiEngine::Insert(const QString &operation)
{
    if (!TargetTextBox())
        return;
    QList<ItemQuestion> questions =
        ItemQuestions::Named(QStringLiteral("questions/ssi.tsv")).of(operation);
    QuestionSetup setup = QuestionSetupOf(*this, operation);
    // The same list gives the label choices and, for expression questions, ready-made conditions:
    // a label total offers v('total') = ''.
    setup.labels = Labels();
    // a condition may test the page's own variables too
    for (ItemQuestion &question : questions)
        if (question.kind == QuestionKind::Expression)
            for (const QString &label : setup.labels)
                question.offered.append(QStringLiteral("v('") + label + QStringLiteral("') = ''"));
    // No answers means the dialog was cancelled; returning here leaves both the page and the saved
    // labels untouched.
    const std::optional<QStringList> answers = AskItemQuestions(questions, setup);
    if (!answers)
        return;
    const EngineItem *item = Catalogue().findOperation(operation);
    if (!item)
        return;
    const bool decoded = DecodesEntities(item->markup);
    // the value of #set comes with its parameter's name: its form depends on the value
    const bool setsAValue = item->markup.startsWith(u"<!--#set ");
    QStringList values = *answers;
    for (const ItemQuestion &question : questions) {
        // Places count from 1 and the list from 0, so the answers must hold an entry for each
        // question's place. The reference rewrites that entry directly.
        QString &value = values[question.place - 1];
        if (setsAValue && question.place == 2)
            value = SetValueParameter(value);
        else
            value = DirectiveValue(question.kind, value, decoded);
        // The value has been rewritten by now, so the stored label is the name that goes into the
        // page; AddLabel ignores one that came out empty.
        if (question.kind == QuestionKind::Label)
            AddLabel(value);
    }
    InsertOperation(operation, values);
}

// The number is pasted into the method's name and into the operation's string: TAV_SSI_ITEM(374)
// defines SsiItem374(), which calls Insert with "SsiItem374". The catalogue must know the
// operation by exactly that name, or Insert returns without inserting.
#define TAV_SSI_ITEM(code)                                                                         \
    void SsiEngine::SsiItem##code()                                                                \
    {                                                                                              \
        Insert(QStringLiteral("SsiItem" #code));                                                   \
    }

TAV_SSI_ITEM(374)
TAV_SSI_ITEM(375)
TAV_SSI_ITEM(376)
TAV_SSI_ITEM(377)
TAV_SSI_ITEM(378)
TAV_SSI_ITEM(379)
TAV_SSI_ITEM(380)
TAV_SSI_ITEM(381)
TAV_SSI_ITEM(382)
TAV_SSI_ITEM(383)
TAV_SSI_ITEM(384)
TAV_SSI_ITEM(385)
TAV_SSI_ITEM(386)
TAV_SSI_ITEM(387)
TAV_SSI_ITEM(388)
TAV_SSI_ITEM(389)
TAV_SSI_ITEM(390)
TAV_SSI_ITEM(391)
TAV_SSI_ITEM(392)
TAV_SSI_ITEM(393)
TAV_SSI_ITEM(394)
TAV_SSI_ITEM(395)
TAV_SSI_ITEM(396)
TAV_SSI_ITEM(397)

#undef TAV_SSI_ITEM

} // namespace tav
