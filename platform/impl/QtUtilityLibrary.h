/*
 * Declares the Qt utility service. Its only state is the help window, created on demand and
 * deleted with this object; message boxes live only for the length of a call.
 */
#pragma once

#include "platform/UtilityLibrary.h"

#include <QPointer>

namespace tav {

class HelpWindow;

// Message boxes, the beep and the help window on the desktop.
class QtUtilityLibrary final : public UtilityLibrary
{
public:
    QtUtilityLibrary();
    ~QtUtilityLibrary() override;

    int ShowMessage(const QString &title, const QString &text, int style) override;
    int ConfirmReplace(const QString &prompt, bool manyFiles, const QString &title) override;
    void Beep() override;
    void HelpContents(const QString &helpFile) override;
    void HelpSearch(const QString &helpFile) override;
    void HelpOnHelp(const QString &helpFile) override;
    void HelpTopic(const QString &helpFile, int topic) override;
    void CloseHelp(const QString &helpFile) override;

private:
    HelpWindow &help();
    // Becomes null by itself when the window is destroyed, so help() and CloseHelp can test it.
    QPointer<HelpWindow> m_help;
};

} // namespace tav
