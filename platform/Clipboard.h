#pragma once

#include <QString>

namespace tav {

// The system clipboard in plain text. The two failures keep their old numbers,
// which the Retry/Cancel prompt of the edit commands answers.
enum class ClipboardError : int {
    None = 0,
    CannotEmpty = 520,
    CannotOpen = 521,
};

class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual ClipboardError Clear() = 0;
    virtual ClipboardError SetText(const QString &text) = 0;
    virtual ClipboardError GetText(QString &text) const = 0;
    virtual bool HasText() const = 0;
};

} // namespace tav
