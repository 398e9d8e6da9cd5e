#pragma once

#include "documents/CommandStates.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentFilesState.h"
#include "documents/DocumentServices.h"
#include "documents/frmTavDocument.h"
#include "mainwindow/DateTimeCaptions.h"
#include "tests/mainwindow/EditorFixture.h"

#include <QAction>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace tav::test {

// A shown main window whose commands run on real document windows.
class CommandsFixture : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        ResetDocumentFilesState();
        InstallDocumentCommands();
        m_locale = QLocale();
        editor->show();
    }

    void TearDown() override
    {
        SetDateTimeClock(nullptr);
        QLocale::setDefault(m_locale);
        EditorFixture::TearDown();
        Services() = DocumentServices{};
        ResetDocumentFilesState();
    }

    // A new document window with this text, unchanged, the caret at the end; it is the active
    // one and the command states have followed it.
    frmTavDocument &OpenDocument(const QString &text = {})
    {
        frmTavDocument *doc = NewDocument();
        EXPECT_NE(doc, nullptr);
        doc->Texte->LoadText(text);
        doc->Texte->setSelStart(doc->Texte->Length());
        doc->Changed = false;
        UpdateCommandStates();
        return *doc;
    }

    static void Select(frmTavDocument &doc, int start, int length)
    {
        doc.Texte->setSelStart(start);
        doc.Texte->setSelLength(length);
    }

    static void Lock(frmTavDocument &doc)
    {
        doc.Texte->setLocked(true);
        UpdateCommandStates();
    }

    // The enabled state of an item of the real window.
    bool EnabledOf(const char *array, int index) const
    {
        QAction *action = editor->ControlArrays().value(QLatin1String(array)).value(index);
        EXPECT_NE(action, nullptr) << array << "(" << index << ")";
        return action && action->isEnabled();
    }

private:
    QLocale m_locale;
};

} // namespace tav::test
