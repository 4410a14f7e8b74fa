find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# wxWidgets: CMake 3.25 has no imported target for it, so build them from wx-config.
#   orvel::wxbase  strings, files, configuration (no GUI libraries loaded)
#   orvel::wxcore  plus the core GUI types (rectangles, regions, DCs)
#   orvel::wx      everything the windows use (AUI, rich text, web view, net)
# Headless libraries take the smallest one: every test process then loads far
# fewer shared libraries.
find_program(WX_CONFIG wx-config REQUIRED)
execute_process(COMMAND ${WX_CONFIG} --cxxflags
                OUTPUT_VARIABLE _wx_cxxflags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(_wx_cxxflags UNIX_COMMAND "${_wx_cxxflags}")
set(_wx_includes "")
set(_wx_defines "")
set(_wx_options "")
foreach(_flag IN LISTS _wx_cxxflags)
  if(_flag MATCHES "^-I(.*)")
    list(APPEND _wx_includes "${CMAKE_MATCH_1}")
  elseif(_flag MATCHES "^-D(.*)")
    list(APPEND _wx_defines "${CMAKE_MATCH_1}")
  else()
    list(APPEND _wx_options "${_flag}")
  endif()
endforeach()
function(orvel_wx_target name components)
  execute_process(COMMAND ${WX_CONFIG} --libs ${components}
                  OUTPUT_VARIABLE _libs OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(_libs UNIX_COMMAND "${_libs}")
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${_wx_includes}"
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${_wx_includes}"
    INTERFACE_COMPILE_DEFINITIONS "${_wx_defines}"
    INTERFACE_COMPILE_OPTIONS "${_wx_options}"
    INTERFACE_LINK_LIBRARIES "${_libs}")
endfunction()
orvel_wx_target(orvel::wxbase base)
orvel_wx_target(orvel::wxcore core,base)
orvel_wx_target(orvel::wx std,aui,richtext,webview,net)

pkg_check_modules(HIDAPI REQUIRED IMPORTED_TARGET hidapi-hidraw)
pkg_check_modules(RTMIDI REQUIRED IMPORTED_TARGET rtmidi)
# The desktop keyring (Secret Service) that keeps the cloud session's token.
pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET libsecret-1)

find_package(OpenSSL REQUIRED)
find_package(cpprestsdk CONFIG REQUIRED)
# Debian's cpprest package does not pull OpenSSL in by itself.
add_library(orvel::cpprest INTERFACE IMPORTED GLOBAL)
# Its headers define a macro U that clashes with GoogleTest's; nothing of
# ours uses it.
set_target_properties(orvel::cpprest PROPERTIES
  INTERFACE_LINK_LIBRARIES "cpprestsdk::cpprest;OpenSSL::SSL;OpenSSL::Crypto"
  INTERFACE_COMPILE_DEFINITIONS "_TURN_OFF_PLATFORM_STRING")

find_path(RAPIDXML_INCLUDE_DIR rapidxml.hpp PATH_SUFFIXES rapidxml REQUIRED)
add_library(orvel::rapidxml INTERFACE IMPORTED GLOBAL)
set_target_properties(orvel::rapidxml PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${RAPIDXML_INCLUDE_DIR}"
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${RAPIDXML_INCLUDE_DIR}")

if(ORVEL_TESTS)
  find_package(GTest REQUIRED)
endif()
if(ORVEL_BENCH AND ORVEL_TESTS)
  find_package(benchmark REQUIRED)
endif()
