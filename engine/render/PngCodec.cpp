#include "engine/render/PngCodec.h"

#include <png.h>

#include <atomic>
#include <csetjmp>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/core/Utf8.h"
#include "engine/io/AtomicFile.h"

namespace engine {
namespace {

// PNG files above this size are not atlas pages or photos; refuse before allocating.
constexpr std::size_t kMaxPngFileBytes = 256u * 1024u * 1024u;
// Deflate packs at most about 1032 bytes into one. A header that claims more pixels than its
// file could hold at that ratio is refused before a buffer for them is made, so a few bytes
// can never make the decoder allocate gigabytes.
constexpr std::uint64_t kMaxDeflateRatio = 1033;

std::atomic<bool> gAbandoned{false};

// Called by libpng after every row it decodes.
void StopIfAbandoned(png_structp png, png_uint_32, int) {
  if (gAbandoned.load(std::memory_order_relaxed)) png_error(png, "decode abandoned");
}

struct MemoryReader {
  std::span<const std::uint8_t> bytes;
  std::size_t offset = 0;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (reader->bytes.size() - reader->offset < length) png_error(png, "truncated PNG");
  std::memcpy(out, reader->bytes.data() + reader->offset, length);
  reader->offset += length;
}

void WriteToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void FlushNothing(png_structp) {}

// libpng reports errors through longjmp; warnings about odd but readable files are ignored.
void IgnoreWarning(png_structp, png_const_charp) {}

// A picture that fails to decode is told by its caller, with its file, or not at all when
// the process is ending; libpng's own line on standard error would only repeat it.
[[noreturn]] void QuietError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// ChunkText: the text as a chunk may hold it: no control character (C0, DEL or C1, a line
// break or a tab included) survives, each becomes a space, and a malformed UTF-8 sequence
// becomes U+FFFD, so a title or description can never carry terminal escapes, NULs that cut
// the text short, or bytes a viewer misreads.
std::string ChunkText(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const utf8::Step step = utf8::At(text, i);
    const char32_t c = step.codePoint;
    if (!step.valid) {
      utf8::Append(clean, utf8::kReplacement);
    } else if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) {
      clean += ' ';
    } else {
      clean.append(text.substr(i, step.length));
    }
    i += step.length;
  }
  return clean;
}

bool IsAscii(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80 || c == '\0') return false;
  return true;
}

bool HasPngSignature(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

// Every chunk's declared length, with its CRC, fits in what is left of the file. libpng
// makes a buffer of the declared length for a text chunk as soon as it has read the chunk's
// 8-byte header, so a few bytes claiming a chunk of gigabytes would otherwise cost that much
// memory, even in a file that ends right after that header.
bool ChunksFitTheFile(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kHeader = 8;  // length and type
  constexpr std::size_t kCrc = 4;
  std::size_t at = 8;
  while (bytes.size() - at >= kHeader) {
    const std::uint64_t length = (std::uint64_t{bytes[at]} << 24) | (std::uint64_t{bytes[at + 1]} << 16) |
                                 (std::uint64_t{bytes[at + 2]} << 8) | bytes[at + 3];
    if (length + kHeader + kCrc > bytes.size() - at) return false;
    if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return true;
    at += kHeader + static_cast<std::size_t>(length) + kCrc;
  }
  return true;  // cut inside a chunk header: libpng fails it as truncated before any buffer
}

// Pixels need only the critical chunks and tRNS (no gamma or colour-profile transform is
// asked for); a text read needs only the text chunks. Every other chunk is skipped unread,
// so none of libpng's handlers for them (profiles, palettes, exif, unknown chunks) can be
// made to allocate or decompress on behalf of a few hostile bytes.
void SkipChunksWeDoNotUse(png_structp png, bool keepText) {
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  if (keepText) {
    static const png_byte kTextChunks[] = "tEXt\0zTXt\0iTXt";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, kTextChunks, 3);
  }
}

// Decode runs in its own function with only plain locals alive across setjmp, so that
// longjmp from libpng skips no destructor.
bool DecodeInto(std::span<const std::uint8_t> bytes, PixelImage* image, PngText* text,
                bool pixels) {
  if (!ChunksFitTheFile(bytes)) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, QuietError, IgnoreWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  MemoryReader reader{bytes, 0};
  // Heap buffers made before setjmp, so a longjmp from libpng can still free them.
  std::vector<png_bytep>* rows = new std::vector<png_bytep>();
  std::vector<png_byte>* scratch = new std::vector<png_byte>();
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    delete rows;
    delete scratch;
    return false;
  }
  png_set_read_fn(png, &reader, ReadFromMemory);
  png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
  SkipChunksWeDoNotUse(png, text != nullptr);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  // Each stored row is its filter byte and its packed pixels.
  const std::uint64_t storedBytes = (std::uint64_t{png_get_rowbytes(png, info)} + 1) * height;
  if (storedBytes > std::uint64_t{bytes.size()} * kMaxDeflateRatio) png_error(png, "image larger than its data");
  if (pixels) {
    if (gAbandoned.load(std::memory_order_relaxed)) png_error(png, "decode abandoned");
    png_set_read_status_fn(png, StopIfAbandoned);
    png_set_expand(png);  // palette, grey below 8 bits and tRNS become RGB(A)
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * 4) png_error(png, "unexpected row size");
    image->width = static_cast<int>(width);
    image->height = static_cast<int>(height);
    image->rgba.assign(std::size_t{width} * height * 4, 0);
    rows->resize(height);
    for (png_uint_32 y = 0; y < height; ++y) (*rows)[y] = image->rgba.data() + std::size_t{y} * width * 4;
    png_read_image(png, rows->data());
    png_read_end(png, info);
  } else {
    // Text chunks may follow the pixels; skip rows without keeping them.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    scratch->resize(png_get_rowbytes(png, info));
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
      for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, scratch->data(), nullptr);
    png_read_end(png, info);
  }
  if (text != nullptr) {
    png_textp chunks = nullptr;
    int count = 0;
    png_get_text(png, info, &chunks, &count);
    for (int i = 0; i < count; ++i) {
      std::string key = chunks[i].key;
      std::string value(chunks[i].text, chunks[i].text_length > 0 ? chunks[i].text_length
                                                                  : chunks[i].itxt_length);
      if (key == "Title") text->title = value;
      if (key == "Description") text->description = value;
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  delete rows;
  delete scratch;
  return true;
}

bool EncodeInto(const PixelImage& image, const PngText& text, int level,
                std::vector<std::uint8_t>* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, IgnoreWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<png_bytep>* rows = new std::vector<png_bytep>(static_cast<std::size_t>(image.height));
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    delete rows;
    return false;
  }
  png_set_write_fn(png, out, WriteToVector, FlushNothing);
  png_set_compression_level(png, level);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Plain ASCII goes into tEXt chunks, which every viewer reads; anything else (a Japanese
  // or Thai title) into iTXt, because tEXt is Latin-1 and would garble UTF-8.
  png_text chunks[2];
  int count = 0;
  char titleKey[] = "Title";
  char descriptionKey[] = "Description";
  std::memset(chunks, 0, sizeof(chunks));
  auto add = [&](char* key, const std::string& value) {
    if (value.empty()) return;
    png_text& chunk = chunks[count++];
    chunk.key = key;
    chunk.text = const_cast<char*>(value.c_str());
    if (IsAscii(value)) {
      chunk.compression = PNG_TEXT_COMPRESSION_NONE;
      chunk.text_length = value.size();
    } else {
      chunk.compression = PNG_ITXT_COMPRESSION_NONE;
      chunk.itxt_length = value.size();
    }
  };
  add(titleKey, text.title);
  add(descriptionKey, text.description);
  if (count > 0) png_set_text(png, info, chunks, count);
  png_write_info(png, info);
  const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y)
    (*rows)[static_cast<std::size_t>(y)] = const_cast<png_bytep>(image.rgba.data() + stride * static_cast<std::size_t>(y));
  png_write_image(png, rows->data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  delete rows;
  return true;
}

}  // namespace

std::optional<PngHeader> ReadPngHeader(const std::filesystem::path& path) {
  // Through the file layer, which never blocks on a FIFO or device in a page's place.
  FileRead read = ReadFileHead(path, 24);
  if (!read.Ok() || read.bytes.size() != 24) return std::nullopt;
  std::uint8_t head[24] = {};
  std::memcpy(head, read.bytes.data(), sizeof(head));
  if (!HasPngSignature(head)) return std::nullopt;
  // The first chunk must be IHDR: length 13, type "IHDR", then width and height big-endian.
  if (std::memcmp(head + 12, "IHDR", 4) != 0) return std::nullopt;
  auto be32 = [&](int at) {
    return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
           (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]};
  };
  const std::uint32_t width = be32(16);
  const std::uint32_t height = be32(20);
  if (width == 0 || height == 0 || width > kMaxPngSide || height > kMaxPngSide) return std::nullopt;
  return PngHeader{static_cast<int>(width), static_cast<int>(height)};
}

PixelImage DecodePng(std::span<const std::uint8_t> bytes) {
  PixelImage image;
  if (!HasPngSignature(bytes) || !DecodeInto(bytes, &image, nullptr, true)) return {};
  return image;
}

PixelImage DecodePngFile(const std::filesystem::path& path) {
  std::optional<std::string> bytes = ReadWholeFileBounded(path, kMaxPngFileBytes);
  if (!bytes) return {};
  return DecodePng({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
}

std::vector<std::uint8_t> EncodePng(const PixelImage& image, const PngText& text, int compressionLevel) {
  if (image.Empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
    return {};
  std::vector<std::uint8_t> out;
  const int level = compressionLevel < 0 ? 0 : (compressionLevel > 9 ? 9 : compressionLevel);
  // Cleaned here, outside the function libpng may longjmp out of.
  const PngText clean{ChunkText(text.title), ChunkText(text.description)};
  if (!EncodeInto(image, clean, level, &out)) return {};
  return out;
}

void AbandonPngDecodes() { gAbandoned = true; }
bool PngDecodesAbandoned() { return gAbandoned.load(std::memory_order_relaxed); }

PngText ReadPngText(std::span<const std::uint8_t> bytes) {
  PngText text;
  if (!HasPngSignature(bytes)) return text;
  if (!DecodeInto(bytes, nullptr, &text, false)) return {};
  return text;
}

}  // namespace engine
