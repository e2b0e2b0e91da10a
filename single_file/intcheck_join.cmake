# intcheck_join(TARGET <target> FOLDER <folder> [NAME <name>]
#               [CONVENTION <convention>])
# Writes, at build time, the checker <target> (an executable on the intcheck
# library) as the folder of a problem package's output validator:
# <folder>/<name>.cc, the target's C++ sources and the library's sources
# they reach joined into one file, and <folder>/build and <folder>/run, as
# intcheck-join writes them. <name> is the target's name by default,
# <convention> validator (or classic, cms, ejudge, input_validator,
# answer_validator, plain_validator); a relative <folder> is
# in the current build folder. The target's compile definitions go into the
# file, all but generator expressions and INTCHECK_CONVENTION. The custom
# target intcheck_join_<name>, part of the default build, makes the folder:
# a target whose commands use the folder's files depends on it
# (add_dependencies), so that no two targets write them at once.
# Needs INTCHECK_JOIN_PROGRAM, the intcheck-join to run, and
# INTCHECK_JOIN_DEPENDS, the library's files it reads.
function(intcheck_join)
  cmake_parse_arguments(PARSE_ARGV 0 join "" "TARGET;FOLDER;NAME;CONVENTION"
                        "")
  if(join_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "intcheck_join: unknown arguments "
            "${join_UNPARSED_ARGUMENTS}: give TARGET, FOLDER, and NAME or "
            "CONVENTION")
  endif()
  if(NOT join_TARGET OR NOT TARGET ${join_TARGET})
    message(FATAL_ERROR "intcheck_join: TARGET '${join_TARGET}' is no target: "
            "give an executable defined before intcheck_join")
  endif()
  if(NOT join_FOLDER)
    message(FATAL_ERROR "intcheck_join(TARGET ${join_TARGET}): give the "
            "FOLDER to write")
  endif()
  if(NOT INTCHECK_JOIN_PROGRAM)
    message(FATAL_ERROR "intcheck_join: INTCHECK_JOIN_PROGRAM is not set: "
            "call find_package(intcheck) in this folder or one above it")
  endif()
  if(NOT join_NAME)
    set(join_NAME ${join_TARGET})
  endif()
  if(NOT join_CONVENTION)
    set(join_CONVENTION validator)
  endif()
  get_filename_component(folder ${join_FOLDER} ABSOLUTE
                         BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
  get_target_property(dir ${join_TARGET} SOURCE_DIR)
  get_target_property(target_sources ${join_TARGET} SOURCES)
  # The C++ sources, named relative to the top of the source tree where they
  # lie in it (the #line directives carry these names, the same in every
  # checkout); headers come in through their includes, and are dependencies.
  set(sources "")
  set(depends "")
  foreach(source ${target_sources})
    if(source MATCHES "^\\$<")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${dir})
    list(APPEND depends ${path})
    if(source MATCHES "\\.(cc|cpp|cxx|c\\+\\+|C)$")
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${path})
      if(relative MATCHES "^\\.\\./")
        list(APPEND sources ${path})
      else()
        list(APPEND sources ${relative})
      endif()
    endif()
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "intcheck_join: ${join_TARGET} has no C++ source")
  endif()
  set(defines "")
  get_target_property(definitions ${join_TARGET} COMPILE_DEFINITIONS)
  if(definitions)
    foreach(definition ${definitions})
      # The convention is CONVENTION's to set.
      if(NOT definition MATCHES "\\$<|^INTCHECK_CONVENTION=")
        list(APPEND defines -D${definition})
      endif()
    endforeach()
  endif()
  # The files the joiner read, the checker's own headers among them, are
  # dependencies too, where the generator takes a dependency file.
  set(depfile "")
  set(depfile_option "")
  if(CMAKE_GENERATOR MATCHES "Make|Ninja")
    set(depfile ${CMAKE_CURRENT_BINARY_DIR}/intcheck_join_${join_NAME}.d)
    set(depfile_option --depfile ${depfile})
    set(depfile DEPFILE ${depfile})
  endif()
  add_custom_command(
    OUTPUT ${folder}/${join_NAME}.cc ${folder}/build ${folder}/run
    COMMAND ${INTCHECK_JOIN_PROGRAM} --name ${join_NAME}
            --convention ${join_CONVENTION} ${depfile_option} ${defines}
            -- ${sources} ${folder}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    DEPENDS ${depends} ${INTCHECK_JOIN_DEPENDS}
    ${depfile}
    COMMENT "Joining ${join_TARGET} into ${folder}/${join_NAME}.cc"
    VERBATIM)
  add_custom_target(intcheck_join_${join_NAME} ALL
    DEPENDS ${folder}/${join_NAME}.cc)
endfunction()
