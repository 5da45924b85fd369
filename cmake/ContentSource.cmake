# The reader of the authored content (content/*.tsv), shared by the tools that
# build the database and draw the assets. The program itself never reads it.
if(NOT TARGET kavrelin_contentsource)
  find_package(Qt6 REQUIRED COMPONENTS Core)
  get_filename_component(_kavrelin_resources ${CMAKE_CURRENT_LIST_DIR}/../src/resources ABSOLUTE)
  add_library(kavrelin_contentsource STATIC
    ${_kavrelin_resources}/contentsource.cpp
    ${_kavrelin_resources}/contentsource.h
  )
  set_target_properties(kavrelin_contentsource PROPERTIES AUTOMOC OFF)
  target_compile_features(kavrelin_contentsource PUBLIC cxx_std_20)
  target_include_directories(kavrelin_contentsource PUBLIC ${_kavrelin_resources})
  target_link_libraries(kavrelin_contentsource PUBLIC Qt6::Core)
endif()
