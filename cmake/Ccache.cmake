# Use ccache when it is installed. Precompiled headers need a relaxed sloppiness
# or ccache never hits, so the setting travels with the launcher itself.
#
# A clone in another folder reuses what any clone on the machine compiled:
# paths below the source folder are hashed relative to it (base_dir), and the
# debug information names the folders relative to it too, so the compile
# folder hashed with it (hash_dir) is the same in every clone.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}"
      "${CCACHE_PROGRAM}")
  add_compile_options("-fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.")
endif()
