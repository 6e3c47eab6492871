# Theory view and About dialog sources of kv_app, with the two Qt resources
# they need: the web archives ":/THEORY" (Russian) and ":/THEORY_EN"
# (English), and the About picture.
target_sources(kv_app PRIVATE TheoryView.cpp TheoryView.h TheoryFile.cpp TheoryFile.h WebArchive.h
  AboutFormUnit.cpp AboutFormUnit.h)
# The theory view draws the article's figures again for screens of a device
# pixel ratio above 1.
target_include_directories(kv_app PRIVATE ${CMAKE_SOURCE_DIR}/resources/theory)

# The web archive reader, the only user of GMime, is a module loaded when the
# theory article is first made ready (on a worker thread, once the window is
# up): linked into the program, GMime and the GLib libraries behind it would
# be loaded before the window shows. It is built beside the program
# (add_executable(kvartalis) in this directory) and installed under the
# library folder; the program looks in both places relative to itself and
# nowhere else, so an installed program never loads what stands at a path of
# the machine it was built on.
add_library(kvartalis-webarchive MODULE WebArchiveModule.cpp WebArchive.h)
set_target_properties(kvartalis-webarchive PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)
target_link_libraries(kvartalis-webarchive PRIVATE Qt6::Core PkgConfig::GMIME)
add_dependencies(kv_app kvartalis-webarchive)

target_compile_definitions(kv_app PRIVATE
  KVARTALIS_WEBARCHIVE_FILE="$<TARGET_FILE_NAME:kvartalis-webarchive>"
  KVARTALIS_WEBARCHIVE_INSTALL_RELDIR="${KV_PRIVATE_RELDIR}")

# Executables built in other folders (the tests that show the theory page) get
# a copy of the module beside them, where the program looks for it.
function(kv_webarchive_beside target)
  add_dependencies(${target} kvartalis-webarchive)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:kvartalis-webarchive>
            $<TARGET_FILE_DIR:${target}>
    VERBATIM)
endfunction()

# The archive is made in resources/theory; rcc runs here so that the generated
# source belongs to kv_app's directory. kv_app is an object library, so the
# resource's registration object goes into the program and every test that
# links it, and registers itself at start-up.
get_property(kv_theory_archives GLOBAL PROPERTY KV_THEORY_ARCHIVES)
list(GET kv_theory_archives 0 kv_theory_ru)
list(GET kv_theory_archives 1 kv_theory_en)
set(kv_theory_qrc ${CMAKE_CURRENT_BINARY_DIR}/theory.qrc)
file(CONFIGURE OUTPUT ${kv_theory_qrc} CONTENT
  "<RCC><qresource prefix=\"/\"><file alias=\"THEORY\">${kv_theory_ru}</file><file alias=\"THEORY_EN\">${kv_theory_en}</file></qresource></RCC>\n")
set(kv_theory_rcc ${CMAKE_CURRENT_BINARY_DIR}/qrc_theory.cpp)
add_custom_command(
  OUTPUT ${kv_theory_rcc}
  COMMAND Qt6::rcc --name theory --no-compress --output ${kv_theory_rcc} ${kv_theory_qrc}
  DEPENDS ${kv_theory_qrc} ${kv_theory_archives} kv_theory_archive
  VERBATIM)
set_source_files_properties(${kv_theory_rcc} PROPERTIES SKIP_AUTOGEN ON)
target_sources(kv_app PRIVATE ${kv_theory_rcc})
add_dependencies(kv_app kv_theory_archive)

qt6_add_resources(kv_about_rcc ${CMAKE_SOURCE_DIR}/resources/images/about/about.qrc)
target_sources(kv_app PRIVATE ${kv_about_rcc})
