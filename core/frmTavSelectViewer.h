#pragma once

#include "core/ProgramPrompt.h"

namespace tav {

class ViewerRows;

// Names the other HTML viewer and its program: OK writes both into the Options dialog's
// selected viewer row; Remove empties both boxes.
class frmTavSelectViewer final : public ProgramPrompt
{
    Q_OBJECT
public:
    frmTavSelectViewer(ViewerRows &rows, QWidget *parent = nullptr);

    QPushButton *const cmdOtRemove;

protected:
    void PathChanged() override;
};

} // namespace tav
