#pragma once
// AtlasLoader: reads a sprite atlas from its JSON index and PNG pages (the atlas format in
// docs/ARCHITECTURE.md). Sprites know their sizes at once; page pixels decode later, on a
// worker thread, when StartDecode is called or at first draw.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/SpriteAtlas.h"

namespace engine {

// LoadAtlasFromIndex: the atlas described by `indexFile`, its pages looked up beside it.
// Only page headers are read here. Returns null, with the reason in *error when given,
// for a missing or malformed index, a page that is missing or not a PNG, or a frame that
// lies outside its page. Never throws for bad input.
//
// `fallbackIndex`, when given, is the same atlas at the other density: a page whose file
// cannot be decoded after all (cut short, damaged behind its header) is drawn from that
// atlas instead, scaled (engine/render/PageFallback), and logged. A page that neither
// density can give is reported under its file's name when it is first drawn
// (engine::ReportUndecodableArt).
std::shared_ptr<SpriteAtlas> LoadAtlasFromIndex(const std::filesystem::path& indexFile,
                                                std::string* error = nullptr,
                                                const std::filesystem::path& fallbackIndex = {});

// LoadAtlasFromIndexText: the same for index text already read; `indexFile` names where
// it lies (its pages are looked up beside it, its file name is the fallback atlas name).
std::shared_ptr<SpriteAtlas> LoadAtlasFromIndexText(std::string_view text, const std::filesystem::path& indexFile,
                                                    std::string* error = nullptr,
                                                    const std::filesystem::path& fallbackIndex = {});

// StartDecodingPages: queues every page of the atlas for decoding on worker threads.
void StartDecodingPages(const SpriteAtlas& atlas);

}  // namespace engine
