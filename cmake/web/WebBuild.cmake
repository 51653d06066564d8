# The web build (cmake --preset web, with cmake/web/WebToolchain.cmake). So far it makes what
# a browser build needs before the game itself: the font subsets and the bare page that
# proves the libraries and is the baseline of the page's size and speed.
# Everything a static host serves lands in ${FRILLORA_WEB_DIR}.
set(FRILLORA_WEB_DIR ${CMAKE_BINARY_DIR}/web)
find_package(PkgConfig REQUIRED)
# Emscripten 3.1.6 cannot call its HTML minifier (it passes the options as a nested list), and
# Debian has no htmlmin: our pages are small and written by hand anyway.
add_link_options(-sMINIFY_HTML=0)

# Fonts: a browser has no fontconfig, so the page carries subsets of the desktop's Noto faces,
# made natively with fonttools from the texts the game shows (scripts/web/subset_fonts.py).
set(FRILLORA_WEB_FONTS_DIR ${FRILLORA_WEB_DIR}/assets/Fonts)
file(GLOB FRILLORA_WEB_FONT_TEXTS CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/content/terms/Terms_*.txt ${CMAKE_SOURCE_DIR}/game/localization/*Labels*.cpp)
set(FRILLORA_WEB_FONT_FILES NotoSans-Regular.ttf NotoSans-Bold.ttf NotoSansCJKjp-Regular.otf NotoSansCJKjp-Bold.otf
    NotoSansThai-Regular.ttf NotoSansThai-Bold.ttf)
list(TRANSFORM FRILLORA_WEB_FONT_FILES PREPEND ${FRILLORA_WEB_FONTS_DIR}/ OUTPUT_VARIABLE _frillora_web_font_paths)
add_custom_command(
  OUTPUT ${FRILLORA_WEB_FONTS_DIR}/Fonts.json ${_frillora_web_font_paths}
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/scripts/web/subset_fonts.py ${FRILLORA_WEB_FONTS_DIR} ${CMAKE_SOURCE_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web/subset_fonts.py ${FRILLORA_WEB_FONT_TEXTS}
  COMMENT "Cutting the web build's font subsets"
  VERBATIM)
add_custom_target(web_fonts ALL DEPENDS ${FRILLORA_WEB_FONTS_DIR}/Fonts.json)

add_subdirectory(bench/web)
