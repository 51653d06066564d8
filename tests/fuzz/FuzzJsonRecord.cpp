// The JSON record loader on any text, for the player's records and the catalogues: never a
// crash; a record it accepts writes back as text that reads back as the same record.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/io/JsonRecord.h"
#include "game/core/Pocket.h"
#include "game/dressup/ClosetMaster.h"
#include "game/dressup/UserCloset.h"
#include "game/gacha/GachaMaster.h"
#include "game/photo_booth/RoomMaster.h"
#include "game/shop/ShopMaster.h"

namespace {

template <class T>
void RoundTrip(std::string_view text) {
  auto record = engine::FromJsonText<T>(text);
  if (!record) return;
  const std::string written = engine::ToJsonText(*record);
  auto again = engine::FromJsonText<T>(written);
  if (!again || engine::ToJsonText(*again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RoundTrip<game::Pocket>(text);
  RoundTrip<game::UserCloset>(text);
  RoundTrip<game::ClosetMaster>(text);
  RoundTrip<game::ShopMaster>(text);
  RoundTrip<game::GachaMaster>(text);
  RoundTrip<game::RoomMaster>(text);
  return 0;
}
