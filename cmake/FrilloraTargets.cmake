# Shared compile options. Every first-party target calls frillora_target_options().

set(FRILLORA_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
# No -Wnull-dereference: with GCC 12 at -O2 it reports paths the optimiser invented
# (inlined template lookups), and the sanitizers catch real null dereferences in CI.

set(FRILLORA_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)

# frillora_target_options(TARGET [NO_SANITIZE])
# NO_SANITIZE: build tools (the content generator) run at build time and need speed, not checks.
function(frillora_target_options target)
  cmake_parse_arguments(ARG "NO_SANITIZE" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE ${FRILLORA_WARNINGS})
  if(FRILLORA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(FRILLORA_SANITIZE AND NOT ARG_NO_SANITIZE)
    target_compile_options(${target} PRIVATE ${FRILLORA_SANITIZER_FLAGS})
    target_link_options(${target} PRIVATE ${FRILLORA_SANITIZER_FLAGS})
  endif()
endfunction()

# frillora_glob_sources(VAR DIR [EXCLUDE regex...]): every .cpp below DIR.
# Globbing keeps each folder's owner from editing a shared list of files.
function(frillora_glob_sources var dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER found EXCLUDE REGEX "${pattern}")
  endforeach()
  set(${var} ${found} PARENT_SCOPE)
endfunction()
