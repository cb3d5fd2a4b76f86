# The program's version, for `trumfelo --version` and the Debian package: the
# version of the top-level project(), or 0.1.0 while that gives none.
if(PROJECT_VERSION)
  set(trumfelo_version ${PROJECT_VERSION})
else()
  set(trumfelo_version 0.1.0)
endif()
