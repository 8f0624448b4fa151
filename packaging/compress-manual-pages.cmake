# Run by cpack on the files it is about to package: Debian wants manual pages compressed with
# gzip -9, and -n leaves out the name and time of the file so that the bytes are reproducible.
file(GLOB_RECURSE pages "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(FILTER pages INCLUDE REGEX "/share/man/man[1-9]/[^/]+\\.[1-9]$")
foreach(page IN LISTS pages)
  execute_process(COMMAND gzip -n -9 -f ${page} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
