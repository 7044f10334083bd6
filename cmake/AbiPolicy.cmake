# The ABI policy. While the major version is 0, every minor version may break
# the ABI: the soname carries MAJOR.MINOR (libtarnkv.so.0.1), and the package
# accepts a request only from the same minor version. From 1.0 on, only a
# major version breaks it.
if(PROJECT_VERSION_MAJOR EQUAL 0)
    set(TARNKV_SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
    set(TARNKV_VERSION_COMPATIBILITY SameMinorVersion)
else()
    set(TARNKV_SOVERSION ${PROJECT_VERSION_MAJOR})
    set(TARNKV_VERSION_COMPATIBILITY SameMajorVersion)
endif()
