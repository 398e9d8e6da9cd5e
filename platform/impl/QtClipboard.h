#pragma once

#include "platform/Clipboard.h"

namespace tav {

class QtClipboard final : public Clipboard
{
public:
    ClipboardError Clear() override;
    ClipboardError SetText(const QString &text) override;
    ClipboardError GetText(QString &text) const override;
    bool HasText() const override;
};

} // namespace tav
