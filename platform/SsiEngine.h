#pragma once

#include "platform/HtmlEngine.h"
#include "platform/InsertionEngine.h"
#include "platform/ItemQuestions.h"

namespace tav {

// The server-side include directives: <!--#include -->, <!--#echo -->, <!--#config -->,
// <!--#fsize -->, <!--#flastmod -->, <!--#exec -->, <!--#set -->, <!--#printenv --> and the
// conditions. Directives that name a page or a file ask for it (the file chooser starts in
// DefaultFolder) and write it relative to the page. The page's own variables (set with
// #set, shown with #echo, tested with #if) are the author's labels: the dialogs offer the
// names kept in LabelsFile and add every new one to it. The exec directives are only written into
// the page; nothing here runs a command.
class SsiEngine final : public ProjectInsertionEngine
{
    Q_OBJECT
public:
    explicit SsiEngine(QObject *parent = nullptr)
        : ProjectInsertionEngine(QStringLiteral("ssi.tsv"), parent)
    {
    }

    QString LabelsFile() const { return m_labelsFile; }
    void setLabelsFile(const QString &path) { m_labelsFile = path; }
    // How LabelsFile is read and written (the program's history lists); without it the
    // dialogs offer no label and keep none.
    void setHistoryAccess(HistoryAccess access) { m_history = std::move(access); }
    QStringList Labels() const;

    // The items, in the engine's order; each asks what it needs, inserts, and raises
    // ssiTagInsert. A cancelled dialog inserts nothing.
    void SsiItem376();
    void SsiItem379();
    void SsiItem378();
    void SsiItem375();
    void SsiItem377();
    void SsiItem380();
    void SsiItem381();
    void SsiItem383();
    void SsiItem385();
    void SsiItem386();
    void SsiItem387();
    void SsiItem388();
    void SsiItem382();
    void SsiItem384();
    void SsiItem389();
    void SsiItem390();
    void SsiItem391();
    void SsiItem392();
    void SsiItem374();
    void SsiItem393();
    void SsiItem394();
    void SsiItem395();
    void SsiItem396();
    void SsiItem397();

    // Whether the server decodes HTML entities in the directive's parameters before it reads
    // them: it does for include, fsize, flastmod and exec, not for if, elif, set and config.
    static bool DecodesEntities(const QString &markup);
    // A typed value as it goes into a directive's double-quoted parameter, so that the server
    // reads what was typed: with entities where it decodes them (decoded), else with a
    // backslash before a double quote, the one escape it reads there. A variable name keeps
    // only letters, digits and "_".
    static QString DirectiveValue(QuestionKind kind, const QString &value, bool decoded);
    // The value parameter of #set for a typed value: ` value="..."`; a value that ends with a
    // backslash, which no quoted parameter can hold (the backslash would escape the closing
    // quote), is given with entities and the decoding that reads them.
    static QString SetValueParameter(const QString &value);

signals:
    void ssiTagInsert(int item, const QString &oldText, int oldSelStart, int oldSelLength);

protected:
    void raiseInserted(int item, const QString &oldText, int oldSelStart, int oldSelLength) override
    {
        emit ssiTagInsert(item, oldText, oldSelStart, oldSelLength);
    }

private:
    void Insert(const QString &operation);
    void AddLabel(const QString &label);

    QString m_labelsFile;
    HistoryAccess m_history;
};

} // namespace tav
