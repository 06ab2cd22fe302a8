# Settings of the build. The last five may be overridden at run time by environment variables of the same names.
set(LANEFIRE_SAVE_KEY "73918264055193728460319275846203" CACHE STRING "Cipher key text of the player records")
set(LANEFIRE_SAVE_IV "8275193046281739" CACHE STRING "Cipher IV text of the player records")
set(LANEFIRE_LEVEL_PASS_PHRASE "volley_marchward" CACHE STRING "Pass phrase of level and chunk strings")
set(LANEFIRE_DEBUG_TAPS "10" CACHE STRING "Taps on the version label that open the debug menu")
set(LANEFIRE_SDK_IDS "${CMAKE_SOURCE_DIR}/assets/config/sdk_ids.json" CACHE FILEPATH
    "File of ad units, app ids, keys and tokens")
set(LANEFIRE_EVENT_ENDPOINT "" CACHE STRING "Event-analytics endpoint; empty sends nothing")
set(LANEFIRE_EVENT_API_KEY "" CACHE STRING "Event-analytics API key")
set(LANEFIRE_CA_FILE "" CACHE FILEPATH "Extra trusted certificate authority for HTTPS")
set(LANEFIRE_SHEET_HOST "" CACHE STRING "Host of the debug menu's spreadsheet download")
set(LANEFIRE_SHEET_ID "" CACHE STRING "Document of the debug menu's spreadsheet download")
set(LANEFIRE_ASSET_DIR "${CMAKE_SOURCE_DIR}/assets" CACHE PATH "Where the programs find their assets")
