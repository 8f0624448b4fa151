# Read by cpack for each generator, after the options the project set at configure time.

# Each Debian package has a summary of its own, the first line of its description; the
# project's one-line description would otherwise be put before both.
if(CPACK_GENERATOR STREQUAL "DEB")
  unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
endif()
