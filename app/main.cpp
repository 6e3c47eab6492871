#include "Fonts.h"
#include "KvApplication.h"
#include "MainFormUnit.h"

int main(int argc, char** argv) {
    // The application object also takes the user's decimal separator and loads
    // Qt's Russian texts.
    kv::TKvApplication app(argc, argv);
    // The window was laid out for Tahoma; the faces come from the wine fonts.
    kv::RegisterProgramFonts();
    kv::TMainForm form;
    form.show();
    return app.exec();
}
