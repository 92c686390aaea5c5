# Runs one check of a build-time setting, as the configure step does:
# cmake -DKIND=site|account -DSETTING=name -DVALUE=... -P CheckOneSetting.cmake
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckBuildSettings.cmake")
if(KIND STREQUAL "site")
    vesmira_check_site_base("${SETTING}" "${VALUE}")
else()
    vesmira_check_account("${SETTING}" "${VALUE}")
endif()
message(STATUS "accepted")
