#pragma once

namespace tav {

// Fills the platform registry with the desktop implementations; called once by main().
void InstallQtPlatform();

} // namespace tav
