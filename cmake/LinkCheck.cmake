# link_check: one program that links every static library of the build with all of its
# objects (--whole-archive), so a symbol that is declared, used and defined nowhere fails
# the link even while nothing calls the code that needs it. Not part of "all": .ci/run
# builds it (cmake --build <build> --target link_check).
function(halcy_collect_libraries dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(found "")
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND found ${t})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    halcy_collect_libraries(${sub} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(halcy_add_link_check)
  halcy_collect_libraries(${CMAKE_SOURCE_DIR} libraries)
  set(main ${CMAKE_BINARY_DIR}/link_check_main.cpp)
  file(WRITE ${main} "// Generated: the link check's program does nothing; linking it is the check.\nint main() { return 0; }\n")
  add_executable(link_check EXCLUDE_FROM_ALL ${main})
  set(whole "")
  foreach(lib ${libraries})
    list(APPEND whole $<TARGET_FILE:${lib}>)
  endforeach()
  # The archives whole, first; then the same targets as ordinary libraries, which brings
  # their system dependencies (SDL, OpenSSL, ...) and adds no object twice.
  target_link_options(link_check PRIVATE LINKER:--whole-archive ${whole} LINKER:--no-whole-archive)
  target_link_libraries(link_check PRIVATE ${libraries})
endfunction()
