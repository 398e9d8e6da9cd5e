#include "platform/impl/InstallQtPlatform.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tav::InstallQtPlatform();
    std::fputs("tavelo: the editor's windows are not built yet; nothing to show.\n", stderr);
    return 0;
}
