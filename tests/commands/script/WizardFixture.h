#pragma once

// The page wizards' tests run on the main window's wizard fixture, with the wizards' commands
// and dialogs at hand.
#include "commands/script/ModWizards.h"
#include "platform/WizardDialogs.h"
#include "tests/mainwindow/WizardFixture.h"
#include "tests/support/ModalDriver.h"
