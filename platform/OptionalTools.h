#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace tav {

// An optional tool of the program, created by its ProgID when used. Every tool knows the
// interface language and the font of its windows; callers may also set them by name
// (setProperty("Language", ...)).
class OptionalTool : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Language READ Language WRITE setLanguage)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
public:
    using QObject::QObject;

    int Language() const { return m_language; }
    virtual void setLanguage(int language) { m_language = language; }
    QString FontName() const { return m_fontName; }
    virtual void setFontName(const QString &fontName) { m_fontName = fontName; }

private:
    int m_language = 2;
    QString m_fontName;
};

using OptionalToolFactory = std::function<std::unique_ptr<OptionalTool>()>;

// The optional tools the program provides, by ProgID. A tool is provided by registering
// its factory; there is no loading of code from files.
class OptionalToolRegistry
{
public:
    void Register(const QString &progId, OptionalToolFactory factory);
    void Unregister(const QString &progId);
    bool Provides(const QString &progId) const { return m_factories.contains(progId); }
    // A new object of that tool; null when the program does not provide it or the tool
    // could not be created.
    std::unique_ptr<OptionalTool> Create(const QString &progId) const;

private:
    QHash<QString, OptionalToolFactory> m_factories;
};

OptionalToolRegistry &OptionalTools();

// ProgIDs of the tools the program asks for.
inline constexpr char16_t ProgIdWebBrowser[] = u"UvoZWeb.WebBrowser";
inline constexpr char16_t ProgIdLinksValidator[] = u"UvoZLinks.Validator";
inline constexpr char16_t ProgIdFilesConverter[] = u"UvoZFiles.Converter";
inline constexpr char16_t ProgIdActiveChannel[] = u"UvoZCdf.ActiveChannel";
inline constexpr char16_t ProgIdSpider[] = u"UvoZPaxRobot.Spider";
inline constexpr char16_t ProgIdSiteManager[] = u"UvoZPaxFTP.SiteManager";
inline constexpr char16_t ProgIdFtpClient[] = u"UvoZPaxFTP.SingleClient";

// The probes run once at start-up: each creates its tool and releases it at once, and
// answers whether that worked. They show nothing.
// The web browser's test object goes through the built-in viewer's holder, which is empty
// again when the probe returns, whatever happened.
bool IsWebBrowserAvailable(std::shared_ptr<OptionalTool> &gWebBrowser);
bool IsLinksValidatorAvailable();
bool IsFilesConverterAvailable();
bool IsActiveChannelAvailable();
bool IsSpiderAvailable();
bool IsSiteManagerAvailable();

} // namespace tav
