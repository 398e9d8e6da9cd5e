#pragma once

#include "core/ProgramPrompt.h"

namespace tav {

class ApplicationRows;

// Adds an external application to the Options dialog's list ("New"), or rewrites its selected
// row ("Edit"): the mode is the Tag the caller sets before showing it.
class frmTavSelectApp final : public ProgramPrompt
{
    Q_OBJECT
public:
    frmTavSelectApp(ApplicationRows &rows, QWidget *parent = nullptr);

    QString Tag;

private:
    void Accept();
    ApplicationRows &m_rows;
};

} // namespace tav
