# Theory view and About dialog sources of kv_app.
target_sources(kv_app PRIVATE TheoryView.cpp TheoryView.h AboutFormUnit.cpp AboutFormUnit.h)
