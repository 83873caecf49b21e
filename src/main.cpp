// The program takes no arguments: everything it needs is in its settings file.
// Start picture, then the login, then the data module and the windows.
#include "windows/shell/TAboutBox.h"
#include "windows/shell/TremavoShell.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tremavo"));
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    // The windows come and go (the picture hides, the login closes): the program
    // ends by its own exit commands, never because no window is showing.
    QApplication::setQuitOnLastWindowClosed(false);

    TremavoShell shell;
    TAboutBox about;
    shell.Start(about);
    return QApplication::exec();
}
