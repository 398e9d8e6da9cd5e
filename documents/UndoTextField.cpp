/*
 * Holds a page's earlier text either as a stored copy or as the text box's own change record;
 * m_tracked selects the form that reading and restoring use.
 */
#include "documents/UndoTextField.h"

#include "documents/TextBox.h"

namespace tav {

UndoTextField &UndoTextField::operator=(const QString &text)
{
    m_tracked = false;
    m_text = text;
    return *this;
}

QString UndoTextField::text() const
{
    return m_tracked ? m_box.TextBeforeChanges() : m_text;
}

void UndoTextField::Track()
{
    m_tracked = true;
    // The box's record supplies the text from here on.
    m_text.clear();
    m_box.BeginChangeRecord();
}

bool UndoTextField::TracksChanges() const
{
    return m_tracked && m_box.ChangeRecordIntact();
}

bool UndoTextField::Restore()
{
    if (m_tracked)
        return m_box.RevertChanges();
    return m_box.setText(m_text);
}

} // namespace tav
