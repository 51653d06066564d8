# The game's page (app/web/): the script and WebAssembly from app/ with the assets packed
# beside them, the page, the web app manifest, and the service worker that keeps all of it
# for offline play (its list of files and its version are written after every link).
set_target_properties(frillora PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${FRILLORA_WEB_DIR})
target_link_options(frillora PRIVATE
  "SHELL:--preload-file ${FRILLORA_WEB_STAGE}@/assets"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/engine/platform/web/WebStorage.js"
  -lidbfs.js
  -sFORCE_FILESYSTEM=1
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  -sMAXIMUM_MEMORY=2147483648
  -sTOTAL_STACK=8388608
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=FS,callMain,lengthBytesUTF8,stringToUTF8
  -sENVIRONMENT=web
  # SDL's audio calls these of Emscripten's library (the ports build adds them itself):
  # the audio context resumes at the first touch, click or key. From a file: a '$' on the
  # command line would meet the shell.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web/LibraryFunctions.json)
set_target_properties(frillora PROPERTIES LINK_DEPENDS
  "${CMAKE_SOURCE_DIR}/engine/platform/web/WebStorage.js;${FRILLORA_WEB_STAGE_STAMP}")
add_dependencies(frillora frillora_web_stage)

set(_frillora_page_files index.html manifest.webmanifest page.js)
foreach(file IN LISTS _frillora_page_files)
  list(APPEND _frillora_page_sources ${CMAKE_SOURCE_DIR}/app/web/${file})
endforeach()
# Copied on every build (a new link or a page file changed), then the worker's list and
# version written from what the folder holds.
add_custom_target(frillora_page ALL
  COMMAND ${CMAKE_COMMAND} -E copy ${_frillora_page_sources} ${FRILLORA_WEB_DIR}/
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/scripts/web/write_service_worker.py
          ${CMAKE_SOURCE_DIR}/app/web/service-worker.js ${FRILLORA_WEB_DIR}
  DEPENDS frillora
  VERBATIM)
