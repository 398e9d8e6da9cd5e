#pragma once

#include "core/CommandLine.h"

namespace tav {

// The command line's steps that the documents carry out: a new document, the count states,
// reading the named file or template into the active document, printing it without the dialog
// and removing its tags without asking. The main window adds the steps of its own and of the
// tools (user-defined tags, Options, wizards, FTP, projects, URL manager, table pages).
CommandLineActions DocumentCommandLineActions();

} // namespace tav
