#pragma once

namespace tav {

// Every label of the program shows its text as it is: the texts are the program's and the
// user's (tags such as "<TITLE>", paths, search texts), never markup, and a label left to guess
// would read "<TITLE>" as a tag and drop the rest. Installed once for the whole application.
void ShowLabelsAsPlainText();

} // namespace tav
