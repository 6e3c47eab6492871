// The yardstick for start-up time: the smallest ordinary Qt Widgets window, a
// main window with a menu, a tool bar and a label.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("minimal"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("File"));
    menu->addAction(QStringLiteral("Quit"), &app, &QApplication::quit);
    QToolBar* tools = window.addToolBar(QStringLiteral("Tools"));
    tools->addAction(QStringLiteral("New"));
    window.setCentralWidget(new QLabel(QStringLiteral("Hello")));
    window.resize(984, 697);
    window.show();
    return app.exec();
}
