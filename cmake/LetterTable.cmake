# The alphabet as C++ reads it (alephbetletters.h), generated from
# content/alephbet.tsv, so the app, its tests and the asset generator take
# the letters' names and values from the one file the database is built from.
# Link kavrelin_letter_table to include it.
if(NOT TARGET kavrelin_letter_table)
  get_filename_component(_kavrelin_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
  set(_kavrelin_letters_dir ${CMAKE_BINARY_DIR}/generated)
  set(_kavrelin_letters ${_kavrelin_letters_dir}/alephbetletters.h)
  add_custom_command(
    OUTPUT ${_kavrelin_letters}
    COMMAND ${CMAKE_COMMAND} -DTSV=${_kavrelin_root}/content/alephbet.tsv -DOUT=${_kavrelin_letters}
            -P ${_kavrelin_root}/cmake/lettertable.cmake
    DEPENDS ${_kavrelin_root}/content/alephbet.tsv ${_kavrelin_root}/cmake/lettertable.cmake
    COMMENT "Generating alephbetletters.h from content/alephbet.tsv"
    VERBATIM)
  # The letters' sounds (lautletters.h) from content/laute.tsv beside them.
  set(_kavrelin_laute ${_kavrelin_letters_dir}/lautletters.h)
  add_custom_command(
    OUTPUT ${_kavrelin_laute}
    COMMAND ${CMAKE_COMMAND} -DTSV=${_kavrelin_root}/content/laute.tsv -DOUT=${_kavrelin_laute}
            -P ${_kavrelin_root}/cmake/lauttable.cmake
    DEPENDS ${_kavrelin_root}/content/laute.tsv ${_kavrelin_root}/cmake/lauttable.cmake
    COMMENT "Generating lautletters.h from content/laute.tsv"
    VERBATIM)
  add_custom_target(kavrelin_letter_table_header DEPENDS ${_kavrelin_letters} ${_kavrelin_laute})
  add_library(kavrelin_letter_table INTERFACE)
  target_include_directories(kavrelin_letter_table INTERFACE ${_kavrelin_letters_dir})
  # Whoever links the table waits for the header.
  add_dependencies(kavrelin_letter_table kavrelin_letter_table_header)
endif()
