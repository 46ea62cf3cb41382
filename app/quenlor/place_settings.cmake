# Puts the start settings into the program folder when it has no settings.ini
# yet. A file already there (one the user saved) is left exactly as it is.
#   cmake -DSOURCE=<start settings> -DTARGET=<program folder>/settings.ini -P place_settings.cmake
if(NOT DEFINED SOURCE OR NOT DEFINED TARGET)
  message(FATAL_ERROR "place_settings.cmake needs SOURCE and TARGET")
endif()
if(EXISTS "${TARGET}" OR IS_SYMLINK "${TARGET}")
  return()
endif()
get_filename_component(folder "${TARGET}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
# Copied under a temporary name and renamed, so that a build stopped half-way
# leaves no cut-off file that a later build would then keep.
file(COPY_FILE "${SOURCE}" "${TARGET}.placing")
file(RENAME "${TARGET}.placing" "${TARGET}")
