#pragma once

#include "platform/InsertionEngine.h"

#include <array>

namespace tav {

// The history lists whose files the HTML engine's attribute forms offer in their combo
// boxes, in the order the settings push them.
enum class HtmlHistoryList : int {
    ActiveXCodeBase,
    AppletsCodeBase,
    BackGroundImage,
    BaseHRef,
    BackGroundSound,
    OleObject,
    Figure,
    FloatingFrames,
    FormAction,
    FormError,
    FormName,
    Frames,
    HyperLink,
    Image,
    IsIndex,
    IsIndexAction,
    LowSrc,
    Maps,
    MetaContent,
    MetaName,
    DynSrc,
    TableData,
    Targets,
    Vrml,
};
constexpr int HtmlHistoryListCount = 24;

// File name of each list in the data-files folder, indexed by HtmlHistoryList.
extern const std::array<const char *, HtmlHistoryListCount> HtmlHistoryListFiles;

class HtmlEngine final : public ProjectInsertionEngine
{
    Q_OBJECT
public:
    explicit HtmlEngine(QObject *parent = nullptr);

    // Full path of one history list.
    QString HistoryListPath(HtmlHistoryList list) const
    {
        return m_historyLists[static_cast<int>(list)];
    }
    void setHistoryListPath(HtmlHistoryList list, const QString &path)
    {
        m_historyLists[static_cast<int>(list)] = path;
    }
    // Line ends of the markup the engine writes: 1 CR LF, 2 LF, 3 CR.
    int TargetPlatform() const { return m_targetPlatform; }
    void setTargetPlatform(int platform) { m_targetPlatform = platform; }

signals:
    void htmTagInsert(int item, const QString &oldText, int oldSelStart, int oldSelLength);

protected:
    void raiseInserted(int item, const QString &oldText, int oldSelStart, int oldSelLength) override
    {
        emit htmTagInsert(item, oldText, oldSelStart, oldSelLength);
    }

private:
    std::array<QString, HtmlHistoryListCount> m_historyLists;
    int m_targetPlatform = 1;
};

} // namespace tav
