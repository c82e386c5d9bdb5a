# Read by cpack before each package it makes.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_KV_HARDENED)
    message(FATAL_ERROR
        "this build was configured without dpkg-buildflags, so without Debian's hardening: "
        "install dpkg-dev (./scripts/setup.sh --tests does), configure again and build the "
        "package then")
endif()
