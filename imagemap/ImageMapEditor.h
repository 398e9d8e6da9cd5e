#pragma once

namespace tav {

// Makes the image map editor one of the program's tools: the main window's image map items
// open it through the opener given here.
void ProvideImageMapEditor();

// Opens the editor modally over the main window, telling it whether the active page can take
// a client-side map (it has the skeleton of a page); returns when the editor is closed.
void ShowImageMapEditorWindow();

} // namespace tav
