#pragma once

namespace tav {

class frmImkMain;

// The editor's own settings: the map syntax ("Configuration"/"MapMakerSyntax") and the four
// recent pictures ("Recents Files"/"Picture1" to "Picture4"). Read when the window loads,
// written only when the editor leaves by its Exit command.
void LoadImageMapSettings(frmImkMain &editor);
void SaveImageMapSettings(const frmImkMain &editor);

} // namespace tav
