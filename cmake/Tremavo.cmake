# Helpers shared by every target of ours.

set(TREMAVO_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/cmake/TremavoVersion.h.in ${TREMAVO_GENERATED_DIR}/TremavoVersion.h @ONLY)

function(tremavo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(TREMAVO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(TREMAVO_ASAN)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Sources are found by folder, so adding a file needs no CMake edit.
# An empty folder still yields a valid library.
function(tremavo_collect out)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# Each layer sees its own headers and those of the layers it links, through an
# include root of its own that holds only its folders (links into src/); an
# include of a higher layer's header then does not compile.
function(tremavo_include_root target)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(entry IN LISTS ARGN)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/src/${entry})
      continue()
    endif()
    get_filename_component(parent ${root}/${entry} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${entry})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${entry} ${root}/${entry} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# A layer: the sources of its folders (below src/), the include root of those
# folders (and of the single headers named in HEADERS), what it links for the layers
# above too (LINK) and what it links for itself only (PRIVATE_LINK).
function(tremavo_library name)
  cmake_parse_arguments(L "" "" "DIRS;HEADERS;LINK;PRIVATE_LINK" ${ARGN})
  set(abs_dirs)
  foreach(d IN LISTS L_DIRS)
    list(APPEND abs_dirs ${CMAKE_SOURCE_DIR}/src/${d})
  endforeach()
  tremavo_collect(srcs ${abs_dirs})
  foreach(h IN LISTS L_HEADERS)
    string(REGEX REPLACE "\\.h$" ".cpp" cpp ${h})
    list(APPEND srcs ${CMAKE_SOURCE_DIR}/src/${h})
    if(EXISTS ${CMAKE_SOURCE_DIR}/src/${cpp})
      list(APPEND srcs ${CMAKE_SOURCE_DIR}/src/${cpp})
    endif()
  endforeach()
  set(has_cpp FALSE)
  foreach(s IN LISTS srcs)
    if(s MATCHES "\\.cpp$")
      set(has_cpp TRUE)
    endif()
  endforeach()
  if(NOT has_cpp)
    set(empty ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${empty} "// This layer has no sources of its own.\n")
    list(APPEND srcs ${empty})
  endif()
  add_library(${name} STATIC ${srcs})
  tremavo_include_root(${name} ${L_DIRS} ${L_HEADERS})
  target_include_directories(${name} PUBLIC ${TREMAVO_GENERATED_DIR})
  target_link_libraries(${name} PUBLIC ${L_LINK})
  if(L_PRIVATE_LINK)
    target_link_libraries(${name} PRIVATE ${L_PRIVATE_LINK})
  endif()
  tremavo_warnings(${name})
endfunction()

# OpenSSL's headers sit in the compiler's own include path, where no include root can
# hide them. tremavo_openssl_guard puts a header of the same name before each of them
# that stops the build; every layer above the platform links it, so only the platform
# (and a target that sets TREMAVO_USES_OPENSSL, such as a test peer) reaches OpenSSL.
function(tremavo_openssl_guard)
  set(guard ${CMAKE_BINARY_DIR}/include/openssl-guard)
  set(dirs ${OPENSSL_INCLUDE_DIR} ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
  list(REMOVE_DUPLICATES dirs)
  set(headers)
  foreach(dir IN LISTS dirs)
    file(GLOB found RELATIVE ${dir} ${dir}/openssl/*.h)
    list(APPEND headers ${found})
  endforeach()
  list(REMOVE_DUPLICATES headers)
  if(NOT headers)
    message(FATAL_ERROR "no OpenSSL headers found under ${dirs}")
  endif()
  foreach(h IN LISTS headers)
    file(CONFIGURE OUTPUT ${guard}/${h} CONTENT
      "#error \"OpenSSL belongs to the platform: use platform/crypto/Crypto.h or platform/tls/TlsClient.h\"\n")
  endforeach()
  add_library(tremavo_openssl_guard INTERFACE)
  target_include_directories(tremavo_openssl_guard INTERFACE
    "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:TREMAVO_USES_OPENSSL>>>:${guard}>")
endfunction()
