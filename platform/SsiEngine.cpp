#include "platform/SsiEngine.h"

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
    if (labels.contains(label))
        return;
    labels.prepend(label);
    m_history.save(m_labelsFile, labels);
}

QString SsiEngine::DirectiveValue(QuestionKind kind, const QString &value)
{
    if (kind == QuestionKind::Label || kind == QuestionKind::Name) {
        QString name;
        for (const QChar c : value)
            if ((c.isLetterOrNumber() && c.unicode() < 128) || c == u'_')
                name += c;
        return name;
    }
    // the servers read entities in a parameter's value, so a quote or "-->" typed cannot end it
    return HtmlEngine::AttributeValue(value);
}

void SsiEngine::Insert(const QString &operation)
{
    if (!TargetTextBox())
        return;
    QList<ItemQuestion> questions =
        ItemQuestions::Named(QStringLiteral("questions/ssi.tsv")).of(operation);
    QuestionSetup setup = QuestionSetupOf(*this, operation);
    setup.labels = Labels();
    // a condition may test the page's own variables too
    for (ItemQuestion &question : questions)
        if (question.kind == QuestionKind::Expression)
            for (const QString &label : setup.labels)
                question.offered.append(u'$' + label + QStringLiteral(" = \"\""));
    const std::optional<QStringList> answers = AskItemQuestions(questions, setup);
    if (!answers)
        return;
    QStringList values = *answers;
    for (const ItemQuestion &question : questions) {
        QString &value = values[question.place - 1];
        value = DirectiveValue(question.kind, value);
        if (question.kind == QuestionKind::Label)
            AddLabel(value);
    }
    InsertOperation(operation, values);
}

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
