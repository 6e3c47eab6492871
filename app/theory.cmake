# Theory view and About dialog sources of kv_app, with the two Qt resources
# they need: the web archive ":/THEORY" and the About picture.
target_sources(kv_app PRIVATE TheoryView.cpp TheoryView.h AboutFormUnit.cpp AboutFormUnit.h)
target_link_libraries(kv_app PUBLIC PkgConfig::GMIME)

# The archive is made in resources/theory; rcc runs here so that the generated
# source belongs to kv_app's directory. kv_app is an object library, so the
# resource's registration object goes into the program and every test that
# links it, and registers itself at start-up.
get_property(kv_theory_archive GLOBAL PROPERTY KV_THEORY_ARCHIVE)
set(kv_theory_qrc ${CMAKE_CURRENT_BINARY_DIR}/theory.qrc)
file(CONFIGURE OUTPUT ${kv_theory_qrc} CONTENT
  "<RCC><qresource prefix=\"/\"><file alias=\"THEORY\">${kv_theory_archive}</file></qresource></RCC>\n")
set(kv_theory_rcc ${CMAKE_CURRENT_BINARY_DIR}/qrc_theory.cpp)
add_custom_command(
  OUTPUT ${kv_theory_rcc}
  COMMAND Qt6::rcc --name theory --no-compress --output ${kv_theory_rcc} ${kv_theory_qrc}
  DEPENDS ${kv_theory_qrc} ${kv_theory_archive} kv_theory_archive
  VERBATIM)
set_source_files_properties(${kv_theory_rcc} PROPERTIES SKIP_AUTOGEN ON)
target_sources(kv_app PRIVATE ${kv_theory_rcc})
add_dependencies(kv_app kv_theory_archive)

qt6_add_resources(kv_about_rcc ${CMAKE_SOURCE_DIR}/resources/images/about/about.qrc)
target_sources(kv_app PRIVATE ${kv_about_rcc})
