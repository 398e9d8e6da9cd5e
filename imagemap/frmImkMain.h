#pragma once

#include "imagemap/MapTexts.h"

#include <QDialog>
#include <QList>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QScrollArea;
class QToolBar;

namespace tav {

class PicMap;
class UZUrlBdr;
class frmTavDocument;

// The image map editor: one picture at a time, hot spots drawn on it, and the map written as a
// CERN or NCSA map file or inserted into the active page as a client-side map. Modal over the
// main window; nothing else of the program runs while it is open.
class frmImkMain final : public QDialog
{
    Q_OBJECT
public:
    // page: the active document when the editor opened, or null (the target of an insertion).
    explicit frmImkMain(QWidget *owner, frmTavDocument *page);
    ~frmImkMain() override;

    // The editor's state.
    int Fonction = 1; // 1 rectangle, 2 circle, 3 polygon
    int Syntax = SyntaxCern;
    bool DrawingMode = false;
    bool ImgLoad = false;
    bool ImgMap = false;
    bool ImgSave = false;
    bool BeginMap = false;
    int MapNumber = 0;
    QString ImkMapPath;
    float LastX = 0, LastY = 0, UndoX = 0, UndoY = 0, XAnf = 0, YAnf = 0, MyR = 0;

    // Controls, named as the tests and the other parts reach them.
    PicMap *Picture = nullptr;
    QScrollArea *Area = nullptr;
    QToolBar *StandardToolbar = nullptr;
    QList<QAction *> mnuFichierItem;  // 0 load, 1 save, 2 insert, 3 close, 4 separator,
                                      // 5-8 recent pictures, 9 separator, 10 exit
    QList<QAction *> mnuFormesItem;   // rectangle, circle, polygon
    QList<QAction *> mnuSyntaxeItem;  // Cern, Ncsa, Html
    QList<QAction *> mnuImageMapItem; // definition
    QList<QAction *> mnuAideItem;     // help contents
    QList<QAction *> Buttons;         // toolbar buttons by their number (1-12; separators null)

    // Chooses and loads a picture (path given: that one) and starts a new map.
    void LoadImage(const QString &myPicture = {});
    // Settles a pending map, then removes the picture. False when the map stays (Cancel, or a
    // save or insertion that did not happen).
    bool CloseImage();
    // The Exit command: settles a pending map, writes the editor's settings and closes.
    void ExitBuilder();
    const QString &MapText(int syntax) const { return m_map.Text(syntax); }
    bool MapPending() const { return ImgMap && !ImgSave && !m_mapInserted; }
    bool MapInserted() const { return m_mapInserted; }
    QString PicturePath() const { return m_picturePath; }

    // The recent pictures (positions 1 to 4) as the File menu shows them.
    void AddRecentPicture();
    void UpdateMapCommands();

    // The mouse on the picture, in picture pixels (button 1 left, 2 right).
    void PictureMouseDown(int button, float x, float y);
    void PictureMouseMove(int buttons, float x, float y);
    void PictureMouseUp(int button, float x, float y);

    // Escape: the close box.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildMenus(QMenuBar &bar);
    void BuildToolbar();
    void ApplyLanguage();
    bool Refused();
    void SetShapeTool(int tool);
    void SetSyntax(int syntax);
    void ShowDefinition();
    void OpenRecentPicture(int index);
    bool SaveMap();
    bool InsertMapInDocument();
    void RemovePicture();
    void ShowShapeUrlDialog();
    void ChooseStandardMode();
    QString DocumentPathForLinks() const;

    frmTavDocument *m_page;
    UZUrlBdr *m_urlBuilder;
    MapTexts m_map;
    QString m_picturePath;
    bool m_mapInserted = false;
    bool m_firstSegment = false;
    bool m_closing = false;
    QActionGroup *m_shapeButtons = nullptr;
    QActionGroup *m_modeButtons = nullptr;
    QMenu *m_menus[5] = {};
};

} // namespace tav
