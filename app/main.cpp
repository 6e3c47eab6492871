#include "KvApplication.h"
#include "MainFormUnit.h"

int main(int argc, char** argv) {
    kv::TKvApplication app(argc, argv);
    kv::TKvApplication::setApplicationName(QStringLiteral("kvartalis"));
    kv::TKvApplication::setApplicationDisplayName(QStringLiteral("Кварталис"));
    kv::TKvApplication::setApplicationVersion(QStringLiteral(KVARTALIS_VERSION));
    kv::TKvApplication::setDesktopFileName(QStringLiteral("kvartalis"));
    // TODO: register the program's fonts once graph/Fonts.h is in.
    kv::TMainForm form;
    form.show();
    return app.exec();
}
