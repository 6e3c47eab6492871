#include "Fonts.h"
#include "KvApplication.h"
#include "MainFormUnit.h"

int main(int argc, char** argv) {
    kv::TKvApplication app(argc, argv);
    kv::TKvApplication::setApplicationName(QStringLiteral("kvartalis"));
    kv::TKvApplication::setApplicationDisplayName(QStringLiteral("Кварталис"));
    kv::TKvApplication::setApplicationVersion(QStringLiteral(KVARTALIS_VERSION));
    kv::TKvApplication::setDesktopFileName(QStringLiteral("kvartalis"));
    // The window was laid out for Tahoma; the faces come from the wine fonts.
    kv::RegisterProgramFonts();
    kv::TMainForm form;
    form.show();
    return app.exec();
}
