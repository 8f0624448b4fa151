# Reads the built libraries and the vesk executable with readelf and fails on the first property
# that is missing:
# - every library can go into a shared object: a static one links whole into a probe shared
#   object, a shared one has no text relocations, its SONAME names the major and minor
#   version and it exports no symbol of the inner workings behind its public API, in a build
#   with tests as in one without: the helpers the tests call are theirs through a static copy;
# - optimised, the libraries call the stack protector, a shared library and a dynamically linked
#   executable bind every symbol at start-up and have a read-only relocation segment;
# - the executable is linked statically (optimised) exactly when the libraries are static.

# What lies behind the public API: the namespaces and functions of the private headers under src/.
set(INTERNALS
  "vesk::cmdline::(text|layout|suggest|builtins|roff)::"
  "vesk::cmdline::completion::"
  "vesk::cmdline::(Matcher|MatchValidation|walk_help)"
  "vesk::cmdline::(append_command_path|command_path|shown_value_name|has_options|excludes|each_[a-z_]*_token)\\("
  "vesk::records::(append_quoted_text|append_quoted_path)\\("
  "vesk::cli::parse_words\\("
  "vesk::cli::[^\n]*AlternativeValue<"
  "vesk::records::detail::AlternativeOperations<vesk::cli::(Live)?Commands,")

function(fail message)
  message(FATAL_ERROR "${message}")
endfunction()

function(readelf output file)
  execute_process(COMMAND ${READELF} -W ${ARGN} ${file} OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    fail("readelf ${ARGN} ${file} failed")
  endif()
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

function(check_binds_now_with_relro file)
  readelf(dynamic ${file} --dynamic)
  if(NOT dynamic MATCHES "\\(FLAGS\\)[^\n]*BIND_NOW" AND NOT dynamic MATCHES "\\(FLAGS_1\\)[^\n]*NOW")
    fail("${file} binds symbols lazily: link it with -z now")
  endif()
  readelf(segments ${file} --segments)
  if(NOT segments MATCHES "GNU_RELRO")
    fail("${file} has no read-only relocation segment: link it with -z relro")
  endif()
endfunction()

foreach(library IN LISTS LIBRARIES)
  if(SHARED)
    readelf(dynamic ${library} --dynamic)
    if(NOT dynamic MATCHES "\\(SONAME\\)[^\n]*\\.so\\.${SOVERSION}\\]")
      fail("${library} has no SONAME ending in .so.${SOVERSION}:\n${dynamic}")
    endif()
    if(dynamic MATCHES "TEXTREL")
      fail("${library} has text relocations: compile it position-independent")
    endif()
    readelf(symbols ${library} --dyn-syms -C)
    foreach(internal IN LISTS INTERNALS)
      if(symbols MATCHES "[^\n]* (GLOBAL|WEAK) +DEFAULT +[0-9]+ ${internal}[^\n]*")
        fail("${library} exports more than its public API:\n${CMAKE_MATCH_0}")
      endif()
    endforeach()
  else()
    get_filename_component(name ${library} NAME_WE)
    execute_process(
      COMMAND ${CXX_COMPILER} -shared -o ${WORK_DIR}/${name}_probe.so
        -Wl,--whole-archive ${library} -Wl,--no-whole-archive
      RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
      fail("${library} cannot go into a shared object: compile it position-independent\n${errors}")
    endif()
  endif()
  if(OPTIMISED)
    readelf(symbols ${library} --symbols)
    if(NOT symbols MATCHES "UND __stack_chk_fail")
      fail("${library} never calls the stack protector: compile it with -fstack-protector-strong")
    endif()
    if(SHARED)
      check_binds_now_with_relro(${library})
    endif()
  endif()
endforeach()

if(OPTIMISED)
  readelf(dynamic ${EXECUTABLE} --dynamic)
  if(SHARED)
    if(NOT dynamic MATCHES "\\(NEEDED\\)[^\n]*libvesk_cli\\.so")
      fail("${EXECUTABLE} does not use the shared libraries")
    endif()
    check_binds_now_with_relro(${EXECUTABLE})
  elseif(dynamic MATCHES "\\(NEEDED\\)")
    fail("${EXECUTABLE} needs shared objects although the libraries are static:\n${dynamic}")
  endif()
endif()
