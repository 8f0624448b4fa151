# GoogleTest for the Windows build, compiled from the sources of the distribution's googletest
# package: the prebuilt GoogleTest libraries of the build machine cannot link into Windows
# programs. GoogleTest's own build defines the targets that find_package(GTest) gives on the
# build machine: GTest::gtest, GTest::gtest_main, GTest::gmock and GTest::gmock_main.
if(TARGET GTest::gtest)
  return()
endif()

set(VESK_GOOGLETEST_SOURCE_DIR /usr/src/googletest
  CACHE PATH "GoogleTest sources for the Windows build")
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${VESK_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
