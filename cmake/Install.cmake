# The game finds its assets at ../share/fuselo/assets from its own folder, so it runs from any prefix.
install(TARGETS fuselo RUNTIME DESTINATION bin)
install(DIRECTORY assets DESTINATION share/fuselo
        PATTERN legacy EXCLUDE PATTERN *.abc EXCLUDE PATTERN *.sfx EXCLUDE)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME fuselo.svg)

# The desktop entry names the program by its whole path, which is known only when installing.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    set(FUSELO_PROGRAM \"\\\"\${prefix}/bin/fuselo\\\"\")
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/fuselo.desktop.in\"
                   \"${PROJECT_BINARY_DIR}/fuselo.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/fuselo.desktop DESTINATION share/applications)
