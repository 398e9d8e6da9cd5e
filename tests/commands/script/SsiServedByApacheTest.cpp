#include "tests/commands/script/ServerScriptFixture.h"
#include "tests/support/ApacheServer.h"

#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>

namespace tav::test {
namespace {

// What mod_include writes in place of a directive it cannot carry out.
constexpr char ErrorText[] = "[an error occurred while processing this directive]";

// Every server-side include item, inserted into a saved page outside a project the way the
// user fills its dialog, then served by Apache's mod_include: the server reads each directive
// as it was meant, with what was typed or picked.
class SsiServedByApache : public ServerFamilyFixture<SsiFamily>
{
protected:
    void SetUp() override
    {
        ServerFamilyFixture::SetUp();
        if (!ApacheServer::Installed())
            GTEST_SKIP() << "apache2 is not installed (scripts/setup installs it): "
                            "the server-side includes are not served";
        ASSERT_TRUE(server.WriteFile(QStringLiteral("inc/header.inc"), "HEADER-OK"));
        ASSERT_TRUE(server.WriteFile(QStringLiteral("news/footer.inc"), "FOOTER-OK"));
        ASSERT_TRUE(
            server.WriteFile(QStringLiteral("files/report & notes.txt"), QByteArray(3000, 'x')));
        ASSERT_TRUE(server.WriteFile(QStringLiteral("news/report & notes.txt"), "12345"));
        ASSERT_TRUE(server.WriteFile(QStringLiteral("cgi-bin/hello.cgi"),
                                     "#!/bin/sh\nprintf 'Content-Type: text/plain\\r\\n\\r\\n'\n"
                                     "printf 'CGI-OK'\n",
                                     true));
        QString error;
        ASSERT_TRUE(server.Start({QStringLiteral("include"), QStringLiteral("cgi")},
                                 QStringLiteral("<Directory %1>\n"
                                                "  Options +Includes +ExecCGI\n"
                                                "</Directory>\n"
                                                "AddType text/html .shtml\n"
                                                "AddOutputFilter INCLUDES .shtml\n"
                                                "AddHandler cgi-script .cgi\n")
                                     .arg(server.Root()),
                                 &error))
            << error.toStdString();
        // the page lies in the site and has its file; no project is open
        pagePath = server.Root() + QStringLiteral("news/today.shtml");
        editor.ssi.setProjectOpen(false);
        editor.ssi.setDocumentPath(QString());
        editor.ssi.setSavedPageSource([this](const QPlainTextEdit *) { return pagePath; });
    }

    // Types each text in its place's row (a choice row takes the entry of that text), or picks
    // the file with the row's Browse when the text starts with "pick:", then OK.
    DialogAnswer Fill(const QStringList &rows)
    {
        return [this, rows](frmHtmlAttributes &dialog) {
            for (qsizetype i = 0; i < rows.size(); ++i) {
                QComboBox *row = Row(dialog, int(i) + 1);
                ASSERT_NE(row, nullptr);
                if (rows[i].startsWith(u"pick:")) {
                    dialogs->queueFile(FakeCommonDialogs::Kind::Open, rows[i].mid(5));
                    dialog.findChild<QPushButton *>(QStringLiteral("value%1Browse").arg(i + 1))
                        ->click();
                } else if (row->isEditable()) {
                    row->setCurrentText(rows[i]);
                } else {
                    row->setCurrentIndex(row->findText(rows[i]));
                }
            }
            dialog.cmdOk->click();
        };
    }

    ApacheServer server;
    QString pagePath;
};

TEST_F(SsiServedByApache, EveryItemGivesItsOutputNotTheErrorText)
{
    const QString site = server.Root();
    const auto pick = [&site](const char16_t *file) {
        return QStringLiteral("pick:") + site + QString::fromUtf16(file);
    };
    const QString year = QString::number(QDate::currentDate().year());
    struct Case
    {
        const char *operation;
        QStringList rows; // what the dialog is given, by place
        QString before;   // the page around the item
        QString after;
        QString expected; // the served page ({page} its name), or a part of it after "~"
        QString query = {};
        QString selected = {}; // the page's text, selected, for an item that wraps it
    };
    const Case cases[] = {
        {"SsiItem374", {pick(u"inc/header.inc")}, {}, {}, QStringLiteral("HEADER-OK")},
        {"SsiItem375", {pick(u"news/footer.inc")}, {}, {}, QStringLiteral("FOOTER-OK")},
        {"SsiItem376", {}, {}, {}, QStringLiteral("{page}")},
        {"SsiItem377", {}, {}, {}, QStringLiteral("/news/{page}")},
        {"SsiItem378", {}, {}, {}, u'~' + year},
        {"SsiItem379", {}, {}, {}, u'~' + year},
        {"SsiItem380", {}, {}, {}, u'~' + year},
        {"SsiItem381", {}, {}, {}, QStringLiteral("page=2"), QStringLiteral("page=2")},
        {"SsiItem382", {}, {}, {}, QStringLiteral("127.0.0.1")},
        // a value with quotes of both kinds, an ampersand and a dollar sign comes back whole
        {"SsiItem383",
         {QStringLiteral("greeting"), QStringLiteral("say \"hi\" & it's 5\\$")},
         {},
         QStringLiteral("<!--#echo encoding=\"none\" var=\"greeting\" -->"),
         QStringLiteral("say \"hi\" & it's 5$")},
        // a value that ends with a backslash
        {"SsiItem383",
         {QStringLiteral("folder"), QStringLiteral("C:\\")},
         {},
         QStringLiteral("<!--#echo encoding=\"none\" var=\"folder\" -->"),
         QStringLiteral("C:\\")},
        {"SsiItem384",
         {QStringLiteral("greeting")},
         QStringLiteral("<!--#set var=\"greeting\" value=\"hello\" -->"),
         {},
         QStringLiteral("hello")},
        {"SsiItem385", {}, {}, {}, QStringLiteral("~DOCUMENT_NAME={page}")},
        {"SsiItem386",
         {QStringLiteral("Oops: \"missing\" & <b>gone</b>")},
         {},
         QStringLiteral("<!--#include virtual=\"nowhere.inc\" -->"),
         QStringLiteral("Oops: \"missing\" & <b>gone</b>")},
        {"SsiItem387",
         {QStringLiteral("%Y \"year\"")},
         {},
         QStringLiteral("<!--#echo var=\"DATE_LOCAL\" -->"),
         year + QStringLiteral(" &quot;year&quot;")},
        {"SsiItem388",
         {QStringLiteral("bytes")},
         {},
         QStringLiteral("<!--#fsize file=\"footer.inc\" -->"),
         QStringLiteral("9")},
        {"SsiItem389",
         {pick(u"files/report & notes.txt")},
         QStringLiteral("<!--#config sizefmt=\"bytes\" -->"),
         {},
         QStringLiteral("3,000")},
        {"SsiItem390",
         {pick(u"news/report & notes.txt")},
         QStringLiteral("<!--#config sizefmt=\"bytes\" -->"),
         {},
         QStringLiteral("5")},
        {"SsiItem391", {pick(u"inc/header.inc")}, {}, {}, u'~' + year},
        {"SsiItem392", {pick(u"news/footer.inc")}, {}, {}, u'~' + year},
        {"SsiItem393", {pick(u"cgi-bin/hello.cgi")}, {}, {}, QStringLiteral("CGI-OK")},
        {"SsiItem394",
         {QStringLiteral("printf '%s' \"done & <ok>\"")},
         {},
         {},
         QStringLiteral("done & <ok>")},
        // the condition offered first, around the selection, asked for without a query, then
        // with one
        {"SsiItem395",
         {QStringLiteral("%{QUERY_STRING} = ''")},
         {},
         {},
         QStringLiteral("\nEMPTY\n"),
         {},
         QStringLiteral("EMPTY")},
        {"SsiItem395",
         {QStringLiteral("%{QUERY_STRING} = ''")},
         {},
         {},
         QString(),
         QStringLiteral("q=1"),
         QStringLiteral("EMPTY")},
        {"SsiItem396",
         {QStringLiteral("v('greeting') = 'say \"hi\"'")},
         QStringLiteral("<!--#set var=\"greeting\" value=\"say \\\"hi\\\"\" -->"
                        "<!--#if expr=\"'a' = 'b'\" -->NO"),
         QStringLiteral("YES<!--#endif -->"),
         QStringLiteral("YES")},
        {"SsiItem397",
         {},
         QStringLiteral("<!--#if expr=\"'it\\'s' = 'its'\" -->NO"),
         QStringLiteral("ELSE<!--#endif -->"),
         QStringLiteral("ELSE")},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString name = QStringLiteral("news/case%1.shtml").arg(++n);
        SCOPED_TRACE(c.operation + (u' ' + name).toStdString());
        pagePath = server.Root() + name;
        SetPage(c.selected, 0, int(c.selected.size()));
        const EngineItem *item = Catalogue().findOperation(QLatin1String(c.operation));
        ASSERT_NE(item, nullptr);
        RunItem(*item, Fill(c.rows));
        const QString inserted = Text();
        ASSERT_FALSE(inserted.isEmpty());
        ASSERT_TRUE(server.WriteFile(name, (c.before + inserted + c.after).toUtf8()));

        int status = 0;
        const QString served = QString::fromUtf8(
            server.Get(u'/' + name + (c.query.isEmpty() ? QString() : u'?' + c.query), &status));
        EXPECT_EQ(status, 200);
        EXPECT_FALSE(served.contains(QLatin1String(ErrorText))) << inserted.toStdString() << "\n"
                                                                << server.ErrorLog().toStdString();
        QString expected = c.expected;
        expected.replace(QStringLiteral("{page}"), QFileInfo(name).fileName());
        if (expected.startsWith(u'~'))
            EXPECT_TRUE(served.contains(expected.mid(1))) << served.toStdString();
        else
            EXPECT_EQ(served, expected) << inserted.toStdString();
    }
}

} // namespace
} // namespace tav::test
