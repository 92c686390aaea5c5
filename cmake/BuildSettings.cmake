# The build-time settings: the three page sites and the support account. Each is checked when the
# project is configured, and the catalog receives them through a generated header.
include("${CMAKE_CURRENT_LIST_DIR}/CheckBuildSettings.cmake")

set(weatherSiteBase "https://weather.example.com" CACHE STRING "Scheme and host of the weather-forecast site")
set(musicSiteBase "https://music.example.com" CACHE STRING "Scheme and host of the music-radio site")
set(appPlatformBase "https://apps.example.com" CACHE STRING "Scheme and host of the web-application platform")
set(supportAccount "12345678" CACHE STRING "The support contact's messenger account number, digits only")

vesmira_check_site_base(weatherSiteBase "${weatherSiteBase}")
vesmira_check_site_base(musicSiteBase "${musicSiteBase}")
vesmira_check_site_base(appPlatformBase "${appPlatformBase}")
vesmira_check_account(supportAccount "${supportAccount}")

configure_file("${PROJECT_SOURCE_DIR}/catalog/BuildSettings.h.in"
               "${PROJECT_BINARY_DIR}/generated/catalog/BuildSettings.h" @ONLY)
