# Under the Makefile generators Qt runs cmake_automoc_parser as a custom
# target on every build, and the 6.4 parser rewrites its output each time:
# a build with nothing changed then regenerated the module's metatypes, type
# registrations, .qmltypes and every qmlcachegen output, and recompiled them.
# Point the imported parser at a wrapper that only touches the list when it
# really changed. Ninja runs the parser only after automoc, so it is left alone.
if(CMAKE_GENERATOR MATCHES "Makefiles" AND CMAKE_HOST_UNIX AND TARGET Qt6::cmake_automoc_parser)
  get_target_property(_kavrelin_configs Qt6::cmake_automoc_parser IMPORTED_CONFIGURATIONS)
  set(KAVRELIN_AUTOMOC_PARSER "")
  foreach(_config IN LISTS _kavrelin_configs)
    get_target_property(_location Qt6::cmake_automoc_parser IMPORTED_LOCATION_${_config})
    if(_location AND NOT _location MATCHES "automoc_json_list\\.sh$")
      set(KAVRELIN_AUTOMOC_PARSER ${_location})
      break()
    endif()
  endforeach()
  if(KAVRELIN_AUTOMOC_PARSER)
    set(_wrapper ${CMAKE_BINARY_DIR}/cmake/automoc_json_list.sh)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/automoc_json_list.sh.in ${_wrapper} @ONLY
      FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set_target_properties(Qt6::cmake_automoc_parser PROPERTIES IMPORTED_LOCATION ${_wrapper})
    foreach(_config IN LISTS _kavrelin_configs)
      set_target_properties(Qt6::cmake_automoc_parser PROPERTIES IMPORTED_LOCATION_${_config} ${_wrapper})
    endforeach()
  endif()
endif()
