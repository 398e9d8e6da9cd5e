#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;

namespace tav {

class FileLists;

// Select Files: gathers web files from folders and opens them all as documents. Constructing it
// is its Load, destroying it its Unload.
class frmTavOpenFolder final : public QDialog
{
    Q_OBJECT
public:
    explicit frmTavOpenFolder(QWidget *parent = nullptr);

    QGroupBox *const Frame1;
    FileLists *const Lists; // FilesToOpen is Lists->Chosen
    QPushButton *const cmdOpen;
    QPushButton *const cmdClose;

private:
    void cmdOpenClick();
    void StartFolder();
};

} // namespace tav
