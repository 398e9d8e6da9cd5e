// The command line: cutting a text into arguments, and the plan made of the program's
// arguments, for any text.
#include "core/CommandLine.h"
#include "fuzz/FuzzSupport.h"

#include <QDir>

using namespace tav;
using namespace tav::fuzz;

// Checks the cutting against a count worked out separately from the trimmed text: "a.htm /x /y"
// holds " /" twice and so must give three arguments, while a blank text gives none.
static void CheckCutting(const QString &line)
{
    const qint32 count = CountCommandArguments(line);
    const QString trimmed = line.trimmed();
    if (count != (trimmed.isEmpty() ? 0 : qint32(trimmed.count(QStringLiteral(" /"))) + 1))
        Broken("the argument count is not the number of \" /\" plus one", line);
    for (qint32 n = 0; n < count; ++n) {
        const QString argument = GetCommandArgument(line, n);
        if (argument != argument.trimmed())
            Broken("an argument keeps blanks at its ends", argument);
        // The first argument may begin with anything; each further one was cut at its slash and
        // has to keep it.
        if (n > 0 && !argument.startsWith(u'/'))
            Broken("a further argument does not start with its slash", argument);
    }
    // Tries the two indexes just outside the range, the count itself and -1.
    if (!GetCommandArgument(line, count).isEmpty() || !GetCommandArgument(line, -1).isEmpty())
        Broken("an argument past the count is not empty", line);
}

static void CheckPlan(const QStringList &arguments, bool newDocOnStartUp, int existing)
{
    using S = CommandLineStep;
    // which names exist is one more input
    const auto exists = [existing](const QString &path) {
        // With existing at 3 a path of six characters exists and one of seven does not. At 0 no
        // path exists, and testing for 0 first avoids a remainder by zero.
        return existing != 0 && path.size() % existing == 0;
    };
    const CommandLinePlan plan = PlanCommandLine(arguments, newDocOnStartUp, exists);
    // Reported ahead of first() below, which needs at least one step.
    if (plan.steps.isEmpty())
        Broken("a command line does nothing", arguments.join(u'|'));
    const S first = plan.steps.first();
    if (first != S::NewDocument && first != S::UpdateDocumentCountStates)
        Broken("the plan does not start with a document or the count states");
    const bool usesFile = plan.steps.contains(S::LoadCommandLineFile) ||
                          plan.steps.contains(S::LoadTemplateIntoDocument) ||
                          plan.steps.contains(S::RefreshTablePage);
    // Compared both ways: a file name and a step that uses it must occur together or not at all.
    if (usesFile != !plan.fileName.isEmpty())
        Broken("a file step without a file, or a file without a step", plan.fileName);
    if (usesFile && !QDir::isAbsolutePath(plan.fileName))
        Broken("the file is not an absolute path", plan.fileName);
    if (usesFile && plan.steps.count(S::NewDocument) != 1)
        Broken("a file does not go into exactly one new document", plan.fileName);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);
    const QStringList texts = Texts(bytes);
    for (const QString &text : texts) {
        CheckCutting(text);
        const QString stripped = StripQuotes(text);
        // A text of eight characters must leave at least six, and these must be an unbroken piece
        // of it.
        if (stripped.size() < text.size() - 2 || !text.contains(stripped))
            Broken("the quotes took more than one character at each end", text);
    }
    // The last byte sets the options: bit 0 is newDocOnStartUp and the rest, 0 to 127, is
    // existing. A byte of 7 gives true and 3.
    const int selector = bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.back());
    CheckPlan(texts, selector & 1, selector >> 1);
    // one text cut the way a shell hands over a single command line
    QStringList cut;
    for (qint32 n = 0; n < CountCommandArguments(texts.first()); ++n)
        cut << GetCommandArgument(texts.first(), n);
    // Uses the same options as the first plan, so just the arguments differ.
    CheckPlan(cut, selector & 1, selector >> 1);
    return 0;
}
