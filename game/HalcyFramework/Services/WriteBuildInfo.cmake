# Writes the build-information asset: the version given by the build and the commit of the
# checkout (or "unknown"). Rewrites the file only when its text changes.
# Inputs: OUT, VERSION, SOURCE_DIR.
execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse --short=12 HEAD OUTPUT_VARIABLE commit
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE git_result)
if(NOT git_result EQUAL 0 OR commit STREQUAL "")
  set(commit "unknown")
endif()
# os_type 5 = LINUX, market_type 4 = STEAM (the desktop build's store, whose adapters are stubs).
set(text "{\n  \"os_type\": 5,\n  \"market_type\": 4,\n  \"datatable_version\": 1,\n  \"assetbundle_version\": 1,\n  \"application_version\": \"${VERSION}\",\n  \"commit\": \"${commit}\"\n}\n")
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
