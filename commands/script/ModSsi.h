#pragma once

namespace tav {

// The server-side include commands of the Tags tree: each has the SSI engine insert its
// directive into the page (the engine keeps its own start folder, the SSI documents folder).

void InsertSsiItem374();
void InsertSsiItem375();
void InsertSsiItem376();
void InsertSsiItem377();
void InsertSsiItem378();
void InsertSsiItem379();
void InsertSsiItem380();
void InsertSsiItem381();
void InsertSsiItem382();
void InsertSsiItem383();
void InsertSsiItem384();
void InsertSsiItem385();
void InsertSsiItem386();
void InsertSsiItem387();
void InsertSsiItem388();
void InsertSsiItem389();
void InsertSsiItem390();
void InsertSsiItem391();
void InsertSsiItem392();
void InsertSsiItem393();
void InsertSsiItem394();
void InsertSsiItem395();
void InsertSsiItem396();
void InsertSsiItem397();

} // namespace tav
