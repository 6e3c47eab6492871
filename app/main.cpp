#include <QApplication>

#include "MainFormUnit.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kv::TMainForm form;
    form.show();
    return app.exec();
}
