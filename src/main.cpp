// The program takes no arguments: everything it needs is in its settings file.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tremavo"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tremavo"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
