#pragma once

#include <QString>

namespace tav {

// What the two small dialogs of the Options dialog write into it: the application list and
// the viewer list. The Options dialog implements both; the small dialogs see nothing more of it.
class ApplicationRows
{
public:
    virtual ~ApplicationRows() = default;
    // A row for the program lpLocalFolder + sFileName (the folder ends with "/") named AppName:
    // appended with ForAppending, else written over the selected row.
    virtual void vbAddFileItem(const QString &lpLocalFolder, const QString &sFileName,
                               const QString &AppName, bool ForAppending) = 0;
};

class ViewerRows
{
public:
    virtual ~ViewerRows() = default;
    // The selected viewer row shows name and gets path.
    virtual void SetSelectedViewer(const QString &name, const QString &path) = 0;
};

} // namespace tav
