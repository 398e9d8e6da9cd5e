/*
 * Declares the Qt version of the common dialogs. The file, colour and font dialogs keep nothing
 * between calls; the two print dialogs share the printer held here.
 */
#pragma once

#include "platform/CommonDialogs.h"

#include <memory>

namespace tav {

class QtCommonDialogs final : public CommonDialogs
{
public:
    QtCommonDialogs();
    ~QtCommonDialogs() override;
    bool ShowOpen(CommonDialog &dialog, QWidget *owner) override;
    bool ShowSave(CommonDialog &dialog, QWidget *owner) override;
    bool ShowColor(CommonDialog &dialog, QWidget *owner) override;
    bool ShowFont(CommonDialog &dialog, QWidget *owner) override;
    bool ShowPrinter(CommonDialog &dialog, QWidget *owner) override;
    bool ShowPrinterSetup(CommonDialog &dialog, QWidget *owner) override;
    QString ShowFolder(QWidget *owner, const QString &title, const QString &root,
                       const QString &start) override;
    QPrinter &Printer() override;

private:
    // Null until Printer() is first called, so a session that never prints does not set one up.
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace tav
