#pragma once

#include "platform/Clipboard.h"

#include <QMetaObject>

#include <optional>

namespace tav {

// Whether the clipboard holds text is asked of the display once per change of the clipboard
// (Qt's dataChanged), not on every call: the command states ask after every key, and on X11
// each question is a round trip to the display server and to the program that owns the
// clipboard.
class QtClipboard final : public Clipboard
{
public:
    QtClipboard();
    ~QtClipboard() override;
    QtClipboard(const QtClipboard &) = delete;
    QtClipboard &operator=(const QtClipboard &) = delete;

    ClipboardError Clear() override;
    ClipboardError SetText(const QString &text) override;
    ClipboardError GetText(QString &text) const override;
    bool HasText() const override;

private:
    QMetaObject::Connection m_watch;
    mutable std::optional<bool> m_hasText; // unknown until asked after a change
};

} // namespace tav
