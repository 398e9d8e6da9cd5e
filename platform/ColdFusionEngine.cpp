#include "platform/ColdFusionEngine.h"

namespace tav {

// The comparison signs that would end a tag, as CFML writes them; longest first.
static const struct
{
    QStringView sign;
    QStringView word;
} kComparisons[] = {
    {u">=", u"GTE"}, {u"<=", u"LTE"}, {u"<>", u"NEQ"}, {u"!=", u"NEQ"},
    {u"==", u"EQ"},  {u">", u"GT"},   {u"<", u"LT"},
};

// An expression written bare in a tag (<CFIF ...>, <CFSET ...>): outside its strings every
// comparison sign becomes its CFML word, and a string left open is closed, so that nothing
// typed ends the tag early.
static QString BareExpression(const QString &text)
{
    QString out;
    QChar quote; // the quote of the string we are in, null outside one
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            out += c;
            if (c == quote)
                quote = QChar(); // a doubled quote reopens at once
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            out += c;
            continue;
        }
        bool replaced = false;
        for (const auto &comparison : kComparisons) {
            if (QStringView(text).mid(i).startsWith(comparison.sign)) {
                while (out.endsWith(u' '))
                    out.chop(1);
                out += u' ' + comparison.word.toString() + u' ';
                i += comparison.sign.size() - 1;
                while (i + 1 < text.size() && text[i + 1] == u' ')
                    ++i;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += c;
    }
    if (!quote.isNull())
        out += quote;
    return out.trimmed();
}

QString ColdFusionEngine::TagValue(QuestionKind kind, const QString &value)
{
    QString text = value;
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    switch (kind) {
    case QuestionKind::Name:
    case QuestionKind::Label: {
        QString name;
        for (const QChar c : text)
            if ((c.isLetterOrNumber() && c.unicode() < 128) || c == u'_' || c == u'.')
                name += c;
        return name;
    }
    case QuestionKind::Condition:
        return BareExpression(text);
    case QuestionKind::ServerFile:
        // inside ExpandPath('...') in an attribute
        text.replace(u'\'', QStringLiteral("''"));
        [[fallthrough]];
    case QuestionKind::File:
    case QuestionKind::Path:
    case QuestionKind::Applet:
        // a file's name is never an expression
        text.replace(u'#', QStringLiteral("##"));
        [[fallthrough]];
    case QuestionKind::Text:
    case QuestionKind::Choice:
    case QuestionKind::Expression:
        // a typed "#expression#" stays one: authors write their values that way
        text.replace(u'"', QStringLiteral("\"\""));
        return text;
    }
    return text;
}

void ColdFusionEngine::Insert(const QString &operation)
{
    if (!TargetTextBox())
        return;
    const QList<ItemQuestion> questions =
        ItemQuestions::Named(QStringLiteral("questions/coldfusion.tsv")).of(operation);
    const std::optional<QStringList> answers =
        AskItemQuestions(questions, QuestionSetupOf(*this, operation));
    if (!answers)
        return;
    QStringList values = *answers;
    for (const ItemQuestion &question : questions)
        values[question.place - 1] = TagValue(question.kind, values[question.place - 1]);
    InsertOperation(operation, values);
}

#define TAV_CF_ITEM(code)                                                                          \
    void ColdFusionEngine::ColdFusionItem##code()                                                  \
    {                                                                                              \
        Insert(QStringLiteral("ColdFusionItem" #code));                                            \
    }

TAV_CF_ITEM(1232)
TAV_CF_ITEM(1233)
TAV_CF_ITEM(1234)
TAV_CF_ITEM(1235)
TAV_CF_ITEM(1236)
TAV_CF_ITEM(1237)
TAV_CF_ITEM(1238)
TAV_CF_ITEM(1239)
TAV_CF_ITEM(1240)
TAV_CF_ITEM(1241)
TAV_CF_ITEM(1242)
TAV_CF_ITEM(1243)
TAV_CF_ITEM(1244)
TAV_CF_ITEM(1245)
TAV_CF_ITEM(1246)
TAV_CF_ITEM(1247)
TAV_CF_ITEM(1248)
TAV_CF_ITEM(1249)
TAV_CF_ITEM(1250)
TAV_CF_ITEM(1251)
TAV_CF_ITEM(1252)
TAV_CF_ITEM(1253)
TAV_CF_ITEM(1254)
TAV_CF_ITEM(1255)
TAV_CF_ITEM(1256)
TAV_CF_ITEM(1257)
TAV_CF_ITEM(1258)
TAV_CF_ITEM(1259)
TAV_CF_ITEM(1260)
TAV_CF_ITEM(1261)
TAV_CF_ITEM(1262)
TAV_CF_ITEM(1263)
TAV_CF_ITEM(1264)
TAV_CF_ITEM(1265)
TAV_CF_ITEM(1266)
TAV_CF_ITEM(1267)
TAV_CF_ITEM(1268)
TAV_CF_ITEM(1269)
TAV_CF_ITEM(1270)
TAV_CF_ITEM(1271)
TAV_CF_ITEM(1272)
TAV_CF_ITEM(1273)
TAV_CF_ITEM(1274)
TAV_CF_ITEM(1275)
TAV_CF_ITEM(1315)
TAV_CF_ITEM(1316)
TAV_CF_ITEM(1317)
TAV_CF_ITEM(1318)
TAV_CF_ITEM(1319)
TAV_CF_ITEM(1320)
TAV_CF_ITEM(1321)

#undef TAV_CF_ITEM

} // namespace tav
