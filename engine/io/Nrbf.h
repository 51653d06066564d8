#pragma once
// Binary dictionary files: a string-to-string dictionary in the [MS-NRBF] layout that the
// .NET BinaryFormatter writes for Dictionary<string,string>.
//
// Strings are written as if every equal string were one object: the first use is written
// in full and later uses refer to it. .NET shares equal strings only when they are the same
// object, which a C++ map cannot tell, but its reader accepts either form; sharing by value
// gives the same bytes as .NET for maps built from literals and for "" (always one object
// in .NET), and the smaller file otherwise.
//
// A null value (which .NET can store, but this game never writes) reads as "": the game
// treats "" as "nothing equipped", and the map type has no null.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace engine {

using StringMap = OrderedMap<std::string, std::string>;

// The comparer the dictionary was made with. Our maps always compare keys exactly; the
// kind is kept only so that a file read and written again keeps its bytes.
enum class NrbfComparer { Default, Ordinal, OrdinalIgnoreCase };

// NrbfDictionary: what a file holds besides the entries, for byte-exact rewriting.
struct NrbfDictionary {
  StringMap entries;
  int version = 0;   // the dictionary's change counter
  int hashSize = 0;  // its bucket count; 0 means it never held an entry (no pair array)
  NrbfComparer comparer = NrbfComparer::Default;
  // Keys whose value was null in the file (their entry holds ""); written back as null
  // while the value is still "".
  std::vector<std::string> nullValueKeys;
};

// ReadNrbfDictionary: parses one serialized dictionary. Returns nothing for anything that
// is not exactly that object graph: another record type, a truncated or oversized record,
// a length beyond the input, a duplicate or null key, a dangling reference, bad UTF-8 in a
// string, or missing MessageEnd. Bytes after MessageEnd are ignored, as .NET does. A
// HashSize of 0 reads as an empty dictionary (as .NET does). Never throws; allocation is
// bounded by the input size and parsing uses no recursion.
std::optional<NrbfDictionary> ReadNrbfDictionary(std::string_view bytes);

// ReadNrbfStringMap: ReadNrbfDictionary's entries only.
std::optional<StringMap> ReadNrbfStringMap(std::string_view bytes);

// WriteNrbfDictionary: the bytes .NET writes for a dictionary with these entries, version,
// hash size and comparer (a hash size of 0 with entries is raised to the smallest one that
// holds them).
std::string WriteNrbfDictionary(const NrbfDictionary& dictionary);

// WriteNrbfStringMap: as .NET would write a Dictionary<string,string> that saw the same
// adds, sets and removes as `map`: version = map.Version(), hash size from map.SlotCount().
std::string WriteNrbfStringMap(const StringMap& map);

// NrbfHashSizeFor: the bucket count of a .NET dictionary whose entry array has grown to
// hold `slotCount` entries (0 before the first add): 3, 7, 17, 37, 89, ...
int NrbfHashSizeFor(std::size_t slotCount);

// LooksLikeNrbf: the bytes begin with the serialization header record.
bool LooksLikeNrbf(std::string_view bytes);

}  // namespace engine
