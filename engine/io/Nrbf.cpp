/*
 * Reads and writes a .NET binary-serialized dictionary of strings. Reading has two stages:
 * GraphReader turns the bytes into a table of objects by id, then Interpret walks from the root
 * through GraphView and checks that the graph has the expected dictionary shape. Any damage is
 * thrown as Malformed and becomes an empty optional at the public entry point, so callers never
 * see a partial result. Writing goes straight to bytes in a fixed record order, with IdCounter
 * supplying the object ids after the first three. Parse must finish before Interpret runs, because
 * references may point forward.
 */
#include "engine/io/Nrbf.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

// Record types of the format that this layout can use.
enum Record : std::uint8_t {
  kSerializedStreamHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kBinaryObjectString = 6,
  kBinaryArray = 7,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySingleObject = 16,
};

enum BinaryType : std::uint8_t {
  kPrimitive = 0,
  kString = 1,
  kObject = 2,
  kSystemClass = 3,
  kClass = 4,
};

enum PrimitiveType : std::uint8_t { kBoolean = 1, kInt32 = 8 };

// The full names with assembly details go into the output as they stand. Reading is looser:
// IsStringGeneric accepts whatever assembly text follows the type name.
constexpr std::string_view kStringType =
    "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
const std::string kDictionaryName =
    "System.Collections.Generic.Dictionary`2[[" + std::string(kStringType) + "],[" + std::string(kStringType) + "]]";
const std::string kPairName =
    "System.Collections.Generic.KeyValuePair`2[[" + std::string(kStringType) + "],[" + std::string(kStringType) + "]]";
const std::string kPairArrayName = kPairName + "[]";
const std::string kDefaultComparerName =
    "System.Collections.Generic.GenericEqualityComparer`1[[" + std::string(kStringType) + "]]";
constexpr std::string_view kOrdinalComparerName = "System.OrdinalComparer";

// ---------------------------------------------------------------------------------------
// Reading

struct Malformed {};

// A member or element value: a primitive, null, or the id of an object (inline or not).
struct Ref {
  // May name an object that comes later in the stream, so it is looked up only after parsing has
  // ended.
  std::int32_t id;
};
struct Null {};
using Value = std::variant<Null, std::int64_t, Ref>;

// The three vectors run in parallel: index i describes the same member in each, and also the slot
// values[i] of every object that uses this layout.
struct ClassMeta {
  std::string name;
  std::vector<std::string> memberNames;
  std::vector<std::uint8_t> binaryTypes;
  std::vector<std::uint8_t> primitiveTypes;  // for kPrimitive members, else 0
};

// One entry of the object table; kind decides which fields carry meaning. The meta pointer does
// not own its target, which GraphReader keeps, so an Object must not outlive its reader.
struct Object {
  enum class Kind { Class, String, Array } kind = Kind::Class;
  const ClassMeta* meta = nullptr;  // Class
  std::string text;                 // String
  std::vector<Value> values;        // Class members or Array elements
  bool arrayOfStrings = false;      // an array whose elements are typed String
};

// A cursor over bytes it does not own. Each read checks what remains before touching the input and
// throws Malformed when there is too little.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t Remaining() const { return bytes_.size() - pos_; }

  std::uint8_t Byte() {
    if (Remaining() < 1) throw Malformed{};
    return static_cast<std::uint8_t>(bytes_[pos_++]);
  }
  std::int32_t Int32() {
    if (Remaining() < 4) throw Malformed{};
    std::uint32_t v = 0;
    // Little-endian: 2C 01 00 00 gives 0x2C + (1 << 8) = 300. The inner cast to an unsigned byte
    // stops a char above 0x7F from being sign-extended over the higher bits.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes_[pos_ + i])) << (8 * i);
    pos_ += 4;
    return static_cast<std::int32_t>(v);
  }
  void Skip(std::size_t n) {
    if (Remaining() < n) throw Malformed{};
    pos_ += n;
  }
  // A count of things that each take at least minBytes: larger than the input allows is damage.
  std::size_t Count(std::size_t minBytes) {
    std::int32_t n = Int32();
    // Dividing the remaining bytes avoids the overflow that n * minBytes could cause. With 10
    // bytes left and minBytes 2, a count of 5 passes and 6 throws.
    if (n < 0 || static_cast<std::size_t>(n) > Remaining() / minBytes) throw Malformed{};
    return static_cast<std::size_t>(n);
  }
  std::string LengthPrefixedString() {
    std::uint32_t length = 0;
    // The length comes in groups of seven bits, lowest first, and a set high bit means another
    // byte follows: AC 02 gives 0x2C + (2 << 7) = 300. The fifth byte sits at shift 28, where just
    // four bits still fit in 32, so higher bits or a sixth byte are refused.
    for (int shift = 0;; shift += 7) {
      if (shift > 28) throw Malformed{};
      std::uint8_t b = Byte();
      if (shift == 28 && (b & 0xF0) != 0) throw Malformed{};
      length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) break;
    }
    // Checked before the copy, so a huge stated length can't trigger a huge allocation.
    if (length > Remaining()) throw Malformed{};
    std::string text(bytes_.substr(pos_, length));
    pos_ += length;
    if (!utf8::IsValid(text)) throw Malformed{};
    return text;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// Parses the whole stream into objects by id, without recursion: an explicit stack holds
// the objects whose members or elements are still being read.
class GraphReader {
 public:
  explicit GraphReader(std::string_view bytes) : in_(bytes), slotBudget_(bytes.size()) {}

  std::int32_t rootId = 0;
  std::unordered_map<std::int32_t, Object> objects;

  // Each turn of the loop either starts a top-level record, when the stack is empty, or fills one
  // slot of the object on top of the stack. An inline child pushes its own frame and is completed
  // before its parent continues. The end record counts only while the stack is empty; bytes after
  // it are not read.
  void Parse() {
    if (in_.Byte() != kSerializedStreamHeader) throw Malformed{};
    rootId = in_.Int32();
    (void)in_.Int32();  // header id
    // The format version must be major 1, minor 0.
    if (in_.Int32() != 1 || in_.Int32() != 0) throw Malformed{};
    for (;;) {
      if (stack_.empty()) {
        std::uint8_t type = in_.Byte();
        if (type == kMessageEnd) return;
        Value ignored;
        ReadRecord(type, ignored, /*topLevel=*/true);
        continue;
      }
      Frame& top = stack_.back();
      Object& object = objects.at(top.id);
      // An object without members or elements is popped here at once, having read nothing more
      // from the stream.
      if (top.next == object.values.size()) {
        stack_.pop_back();
        continue;
      }
      std::size_t slot = top.next;
      if (object.kind == Object::Kind::Class) {
        const ClassMeta& meta = *object.meta;
        // Primitive members are stored as bare bytes with no record type in front, so the layout
        // must be consulted before a type byte is read.
        if (meta.binaryTypes[slot] == kPrimitive) {
          object.values[slot] = ReadPrimitive(meta.primitiveTypes[slot]);
          ++top.next;
          continue;
        }
      }
      // A run of nulls is one record that covers several elements. Its count is spent here one
      // slot per turn, before the next type byte is read.
      if (nullsToFill_ > 0) {
        object.values[slot] = Null{};
        --nullsToFill_;
        ++top.next;
        continue;
      }
      std::uint8_t type = in_.Byte();
      if (type == kObjectNullMultiple256 || type == kObjectNullMultiple) {
        if (object.kind != Object::Kind::Array) throw Malformed{};
        std::size_t count = type == kObjectNullMultiple256 ? in_.Byte() : in_.Count(1);
        // The run must end within this array. No frame is pushed while it is being spent, so the
        // pending count is back to zero before another object is handled.
        if (count == 0 || count > object.values.size() - slot) throw Malformed{};
        nullsToFill_ = count;
        continue;
      }
      // A library declaration may stand in front of a value. It fills no slot, so next stays where
      // it is and the following record supplies the value.
      if (type == kBinaryLibrary) {
        ReadLibrary();
        continue;
      }
      // Keep the index, not the reference: reading may push frames and move the vector.
      const std::int32_t ownerId = top.id;
      // Advanced before ReadRecord, since top may dangle once a child frame has been pushed.
      ++top.next;
      Value value;
      ReadRecord(type, value, /*topLevel=*/false);
      objects.at(ownerId).values[slot] = value;
    }
  }

 private:
  struct Frame {
    std::int32_t id;
    std::size_t next = 0;
  };

  Value ReadPrimitive(std::uint8_t primitive) {
    switch (primitive) {
      case kBoolean: {
        std::uint8_t b = in_.Byte();
        if (b > 1) throw Malformed{};
        return std::int64_t{b};
      }
      case kInt32:
        return std::int64_t{in_.Int32()};
      default:
        throw Malformed{};  // no other primitive belongs in this layout
    }
  }

  // Library ids must be unique and declared before a class record refers to them.
  void ReadLibrary() {
    std::int32_t id = in_.Int32();
    (void)in_.LengthPrefixedString();
    if (!libraries_.insert(id).second) throw Malformed{};
  }

  // Zero and repeated ids are refused; negative ids are valid, as the pairs of the dictionary use
  // them.
  Object& NewObject(std::int32_t id) {
    if (id == 0) throw Malformed{};
    auto [it, added] = objects.try_emplace(id);
    if (!added) throw Malformed{};
    return it->second;
  }

  // The parts arrive in a fixed order: id, class name, all member names, all type bytes, then the
  // extra details for the members that have any, and last the library id if the record carries
  // one. The layout is stored under the object's id, which later kClassWithId records quote to
  // reuse it.
  const ClassMeta& ReadClassMeta(std::int32_t& id, bool withLibrary) {
    id = in_.Int32();
    auto meta = std::make_unique<ClassMeta>();
    meta->name = in_.LengthPrefixedString();
    std::size_t count = in_.Count(2);  // each member: a name byte and a type byte at least
    meta->memberNames.reserve(count);
    for (std::size_t i = 0; i < count; ++i) meta->memberNames.push_back(in_.LengthPrefixedString());
    for (std::size_t i = 0; i < count; ++i) {
      std::uint8_t type = in_.Byte();
      if (type > kClass) throw Malformed{};  // arrays as member types do not belong here
      meta->binaryTypes.push_back(type);
    }
    meta->primitiveTypes.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
      switch (meta->binaryTypes[i]) {
        case kPrimitive:
          meta->primitiveTypes[i] = in_.Byte();
          if (meta->primitiveTypes[i] != kBoolean && meta->primitiveTypes[i] != kInt32) throw Malformed{};
          break;
        case kSystemClass:
          (void)in_.LengthPrefixedString();
          break;
        case kClass:
          (void)in_.LengthPrefixedString();
          if (!libraries_.count(in_.Int32())) throw Malformed{};
          break;
        default:
          break;
      }
    }
    if (withLibrary && !libraries_.count(in_.Int32())) throw Malformed{};
    if (!metas_.try_emplace(id, nullptr).second) throw Malformed{};
    // The layout is held by unique_ptr, so the addresses kept in Object::meta stay valid while the
    // map grows.
    metas_[id] = std::move(meta);
    return *metas_[id];
  }

  // Every member or element slot costs budget; the whole graph may hold no more slots than
  // the input has bytes, so no file can make us allocate much more than its own size.
  void Spend(std::size_t slots) {
    if (slots > slotBudget_) throw Malformed{};
    slotBudget_ -= slots;
  }

  void StartClass(std::int32_t id, const ClassMeta& meta) {
    // Charged before the slots are allocated. This matters for reused layouts: a short
    // kClassWithId record can ask for as many slots as its layout has members, again and again.
    Spend(meta.memberNames.size());
    Object& object = NewObject(id);
    object.kind = Object::Kind::Class;
    object.meta = &meta;
    object.values.assign(meta.memberNames.size(), Null{});
    stack_.push_back({id});
  }

  void StartArray(std::int32_t id, std::size_t length) {
    Spend(length);
    Object& object = NewObject(id);
    object.kind = Object::Kind::Array;
    object.values.assign(length, Null{});
    stack_.push_back({id});
  }

  // Reads one record that stands for a value (or a top-level object) into `value`.
  void ReadRecord(std::uint8_t type, Value& value, bool topLevel) {
    switch (type) {
      case kSystemClassWithMembersAndTypes:
      case kClassWithMembersAndTypes: {
        std::int32_t id = 0;
        const ClassMeta& meta = ReadClassMeta(id, type == kClassWithMembersAndTypes);
        StartClass(id, meta);
        value = Ref{id};
        return;
      }
      case kClassWithId: {
        std::int32_t id = in_.Int32();
        // The second id names the object whose record first carried the layout, so that record
        // must come earlier in the stream.
        auto meta = metas_.find(in_.Int32());
        if (meta == metas_.end()) throw Malformed{};
        StartClass(id, *meta->second);
        value = Ref{id};
        return;
      }
      case kBinaryObjectString: {
        std::int32_t id = in_.Int32();
        Object& object = NewObject(id);
        object.kind = Object::Kind::String;
        object.text = in_.LengthPrefixedString();
        value = Ref{id};
        return;
      }
      case kBinaryArray: {
        std::int32_t id = in_.Int32();
        if (in_.Byte() != 0) throw Malformed{};  // only single-dimension, zero-based arrays
        if (in_.Int32() != 1) throw Malformed{};
        // An element may be any value, so its type is not kept; Interpret checks each element when
        // it uses it.
        std::size_t length = in_.Count(1);
        std::uint8_t itemType = in_.Byte();
        if (itemType == kSystemClass) {
          (void)in_.LengthPrefixedString();
        } else if (itemType == kClass) {
          (void)in_.LengthPrefixedString();
          if (!libraries_.count(in_.Int32())) throw Malformed{};
        } else if (itemType != kObject && itemType != kString) {
          throw Malformed{};
        }
        StartArray(id, length);
        value = Ref{id};
        return;
      }
      case kArraySingleObject: {
        std::int32_t id = in_.Int32();
        std::size_t length = in_.Count(1);
        StartArray(id, length);
        value = Ref{id};
        return;
      }
      // References and nulls are values for a slot, and at top level there is no slot to receive
      // them.
      case kMemberReference:
        if (topLevel) throw Malformed{};
        value = Ref{in_.Int32()};
        return;
      case kObjectNull:
        if (topLevel) throw Malformed{};
        value = Null{};
        return;
      case kBinaryLibrary:
        if (!topLevel) throw Malformed{};
        ReadLibrary();
        return;
      default:
        throw Malformed{};
    }
  }

  ByteReader in_;
  std::vector<Frame> stack_;
  std::size_t nullsToFill_ = 0;
  std::size_t slotBudget_;
  std::unordered_set<std::int32_t> libraries_;
  std::unordered_map<std::int32_t, std::unique_ptr<ClassMeta>> metas_;
};

// "Name[[Arg, assembly...],[Arg, ...]]" names the generic `expected` over System.String.
bool IsStringGeneric(std::string_view name, std::string_view expected, int arity) {
  if (name.substr(0, expected.size()) != expected) return false;
  name.remove_prefix(expected.size());
  if (name.substr(0, 1) != "[" || name.substr(name.size() - 1) != "]") return false;
  name = name.substr(1, name.size() - 2);
  for (int i = 0; i < arity; ++i) {
    if (i > 0) {
      if (name.substr(0, 1) != ",") return false;
      name.remove_prefix(1);
    }
    if (name.substr(0, 1) != "[") return false;
    auto close = name.find(']');
    if (close == std::string_view::npos) return false;
    std::string_view arg = name.substr(1, close - 1);
    if (arg != "System.String" && arg.substr(0, 14) != "System.String,") return false;
    name.remove_prefix(close + 1);
  }
  return name.empty();
}

// Typed lookups over a parsed graph. It holds a reference, so the GraphReader must outlive it and
// every Object it hands out.
class GraphView {
 public:
  explicit GraphView(const GraphReader& graph) : graph_(graph) {}

  // Null, a primitive and an id that no record defined are all Malformed, so callers that allow
  // null must test for it first.
  const Object& Get(const Value& value) const {
    const Ref* ref = std::get_if<Ref>(&value);
    if (!ref) throw Malformed{};
    auto found = graph_.objects.find(ref->id);
    if (found == graph_.objects.end()) throw Malformed{};
    return found->second;
  }
  const Object& Root() const { return Get(Ref{graph_.rootId}); }

  // Finds members by name, so their order in the file doesn't matter. A missing member gives a
  // null pointer for the caller to judge, while a name that occurs twice is Malformed.
  static const Value* Member(const Object& object, std::string_view name) {
    if (object.kind != Object::Kind::Class) throw Malformed{};
    const auto& names = object.meta->memberNames;
    const Value* found = nullptr;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) {
        if (found) throw Malformed{};
        found = &object.values[i];
      }
    }
    return found;
  }
  static std::int32_t Int(const Object& object, std::string_view name) {
    const Value* value = Member(object, name);
    if (!value) throw Malformed{};
    const auto* n = std::get_if<std::int64_t>(value);
    if (!n || *n < std::numeric_limits<std::int32_t>::min() || *n > std::numeric_limits<std::int32_t>::max()) {
      throw Malformed{};
    }
    return static_cast<std::int32_t>(*n);
  }
  // A string member: its text, or nothing for null.
  std::optional<std::string> String(const Object& object, std::string_view name) const {
    const Value* value = Member(object, name);
    if (!value) throw Malformed{};
    if (std::holds_alternative<Null>(*value)) return std::nullopt;
    const Object& text = Get(*value);
    if (text.kind != Object::Kind::String) throw Malformed{};
    return text.text;
  }

 private:
  const GraphReader& graph_;
};

NrbfDictionary Interpret(const GraphReader& graph) {
  GraphView view(graph);
  const Object& root = view.Root();
  if (root.kind != Object::Kind::Class || !IsStringGeneric(root.meta->name, "System.Collections.Generic.Dictionary`2", 2)) {
    throw Malformed{};
  }
  NrbfDictionary result;
  result.version = GraphView::Int(root, "Version");
  result.hashSize = GraphView::Int(root, "HashSize");
  if (result.hashSize < 0) throw Malformed{};

  const Value* comparerValue = GraphView::Member(root, "Comparer");
  if (!comparerValue) throw Malformed{};
  const Object& comparer = view.Get(*comparerValue);
  if (comparer.kind != Object::Kind::Class) throw Malformed{};
  if (comparer.meta->name == kOrdinalComparerName) {
    // Booleans are parsed into the same integer alternative as Int32, which is why Int can read
    // this flag.
    result.comparer = GraphView::Int(comparer, "_ignoreCase") != 0 ? NrbfComparer::OrdinalIgnoreCase : NrbfComparer::Ordinal;
  } else if (IsStringGeneric(comparer.meta->name, "System.Collections.Generic.GenericEqualityComparer`1", 1)) {
    result.comparer = NrbfComparer::Default;
  } else {
    throw Malformed{};
  }

  // .NET reads the pairs only when the dictionary had buckets; with none it stays empty.
  if (result.hashSize == 0) return result;
  const Value* pairsValue = GraphView::Member(root, "KeyValuePairs");
  if (!pairsValue) throw Malformed{};
  const Object& pairs = view.Get(*pairsValue);
  if (pairs.kind != Object::Kind::Array) throw Malformed{};
  // Pairs are added in array order, and each one must be a class object; a null element makes Get
  // throw.
  for (const Value& element : pairs.values) {
    const Object& pair = view.Get(element);
    if (pair.kind != Object::Kind::Class || !IsStringGeneric(pair.meta->name, "System.Collections.Generic.KeyValuePair`2", 2)) {
      throw Malformed{};
    }
    auto key = view.String(pair, "key");
    if (!key) throw Malformed{};  // .NET refuses a null key too
    auto value = view.String(pair, "value");
    // A null value is stored as an empty string and its key is noted, so the writer can tell it
    // from a real empty string. If Add returns false, the whole read fails.
    if (!result.entries.Add(*key, value.value_or(std::string()))) throw Malformed{};
    if (!value) result.nullValueKeys.push_back(*key);
  }
  return result;
}

// ---------------------------------------------------------------------------------------
// Writing

class ByteWriter {
 public:
  void Byte(std::uint8_t b) { out_.push_back(static_cast<char>(b)); }
  void Int32(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(u >> (8 * i)));
  }
  // The low seven bits go first, with the high bit set while more follow: 300 is written as AC 02.
  // The do-while form matters for an empty string, which still needs its single zero length byte.
  void LengthPrefixedString(std::string_view s) {
    auto length = static_cast<std::uint32_t>(s.size());
    do {
      std::uint8_t b = length & 0x7F;
      length >>= 7;
      if (length) b |= 0x80;
      Byte(b);
    } while (length);
    out_.append(s);
  }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

// The writer's id counter behaves as .NET's: every lookup of a reference-type object takes
// the next number (a new object keeps it as its id), except a repeat lookup of the object
// looked up just before; value-type elements take a negative id and are not remembered.
class IdCounter {
 public:
  // Returns the negated current number and then advances, so value-type elements and strings draw
  // on one sequence.
  std::int32_t NextValueTypeId() { return -current_++; }
  // For a string: (id, isNew).
  std::pair<std::int32_t, bool> StringId(const std::string& s) {
    // This shortcut returns before the counter moves, so a value equal to its own key takes no
    // number.
    if (previous_ && *previous_ == s) return {previousId_, false};
    auto found = ids_.find(s);
    std::int32_t id;
    bool isNew = found == ids_.end();
    if (isNew) {
      id = current_;
      found = ids_.emplace(s, id).first;
    } else {
      id = found->second;
    }
    // The counter advances for a known string too, which leaves a gap in the ids that appear in
    // the output.
    ++current_;
    // Points at the key inside the map; unordered_map keeps its elements in place when it
    // rehashes, so the pointer stays valid.
    previous_ = &found->first;
    previousId_ = id;
    return {id, isNew};
  }
  void SkipIds(std::int32_t n) { current_ += n; }

 private:
  std::int32_t current_ = 1;
  std::unordered_map<std::string, std::int32_t> ids_;
  const std::string* previous_ = nullptr;
  std::int32_t previousId_ = 0;
};

// The first occurrence of a text is written in full, and later ones become references to its id.
void WriteStringValue(ByteWriter& out, IdCounter& ids, const std::string& s) {
  auto [id, isNew] = ids.StringId(s);
  if (isNew) {
    out.Byte(kBinaryObjectString);
    out.Int32(id);
    out.LengthPrefixedString(s);
  } else {
    out.Byte(kMemberReference);
    out.Int32(id);
  }
}

// Returns the first table entry that is at least min. Beyond the table it tries odd numbers
// upward, skipping those where i - 1 is a multiple of 101.
int GetPrime(std::int64_t min) {
  static constexpr int kPrimes[] = {
      3,       7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
      131,     163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
      1327,    1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
      12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
      108631,  130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
      968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
  for (int p : kPrimes) {
    if (p >= min) return p;
  }
  auto isPrime = [](std::int64_t n) {
    // Only odd divisors are tried because the search passes in odd numbers; the 64-bit type keeps
    // d * d from overflowing.
    for (std::int64_t d = 3; d * d <= n; d += 2) {
      if (n % d == 0) return false;
    }
    return true;
  };
  for (std::int64_t i = min | 1; i < std::numeric_limits<int>::max(); i += 2) {
    if (isPrime(i) && (i - 1) % 101 != 0) return static_cast<int>(i);
  }
  return static_cast<int>(min);
}

}  // namespace

// Replays growth from 3, each step going to GetPrime of twice the size, instead of taking the
// nearest prime. For 20 slots the sizes run 3, 7, 17, 37, so the answer is 37 although 23 would
// hold them.
int NrbfHashSizeFor(std::size_t slotCount) {
  if (slotCount == 0) return 0;
  std::int64_t size = 3;
  while (static_cast<std::size_t>(size) < slotCount) size = GetPrime(2 * size);
  return static_cast<int>(size);
}

// Compares just the 17 header bytes and doesn't look at the body. It is stricter than Parse about
// the ids: root id 1 and header id -1 are required here, while Parse accepts others.
bool LooksLikeNrbf(std::string_view bytes) {
  static constexpr char kHeader[] = {0, 1, 0, 0, 0, -1, -1, -1, -1, 1, 0, 0, 0, 0, 0, 0, 0};
  return bytes.size() >= sizeof kHeader && std::memcmp(bytes.data(), kHeader, sizeof kHeader) == 0;
}

// Malformed input and failed allocation both end as an empty optional. The graph is local, so the
// result must hold copies of its strings, which Interpret makes.
std::optional<NrbfDictionary> ReadNrbfDictionary(std::string_view bytes) {
  try {
    GraphReader graph(bytes);
    graph.Parse();
    return Interpret(graph);
  } catch (const Malformed&) {
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

// Keeps the entries alone; the comparer and the record of which values were null are dropped.
std::optional<StringMap> ReadNrbfStringMap(std::string_view bytes) {
  auto dictionary = ReadNrbfDictionary(bytes);
  if (!dictionary) return std::nullopt;
  return std::move(dictionary->entries);
}

std::string WriteNrbfDictionary(const NrbfDictionary& dictionary) {
  int hashSize = dictionary.hashSize;
  // Pairs are written only for a positive hash size, so a dictionary with entries but no size gets
  // one from its entry count; otherwise its entries would be lost.
  if (hashSize <= 0 && !dictionary.entries.Empty()) hashSize = NrbfHashSizeFor(dictionary.entries.Size());
  const bool hasPairs = hashSize > 0;

  ByteWriter out;
  out.Byte(kSerializedStreamHeader);
  out.Int32(1);
  out.Int32(-1);
  out.Int32(1);
  out.Int32(0);

  const bool ordinal = dictionary.comparer != NrbfComparer::Default;
  const std::string_view comparerName = ordinal ? kOrdinalComparerName : std::string_view(kDefaultComparerName);

  // The dictionary (id 1), its comparer (2) and pair array (3) by reference.
  out.Byte(kSystemClassWithMembersAndTypes);
  out.Int32(1);
  out.LengthPrefixedString(kDictionaryName);
  // The member count must agree with the names, type bytes and details below; KeyValuePairs is
  // left out of all of them together when there are no pairs.
  out.Int32(hasPairs ? 4 : 3);
  out.LengthPrefixedString("Version");
  out.LengthPrefixedString("Comparer");
  out.LengthPrefixedString("HashSize");
  if (hasPairs) out.LengthPrefixedString("KeyValuePairs");
  out.Byte(kPrimitive);
  out.Byte(kSystemClass);
  out.Byte(kPrimitive);
  if (hasPairs) out.Byte(kSystemClass);
  // These details follow all the type bytes, one for each member in the same order: a primitive
  // code or a class name.
  out.Byte(kInt32);
  out.LengthPrefixedString(comparerName);
  out.Byte(kInt32);
  if (hasPairs) out.LengthPrefixedString(kPairArrayName);
  out.Int32(dictionary.version);
  out.Byte(kMemberReference);
  out.Int32(2);
  out.Int32(hashSize);
  if (hasPairs) {
    out.Byte(kMemberReference);
    out.Int32(3);
  }

  out.Byte(kSystemClassWithMembersAndTypes);
  out.Int32(2);
  out.LengthPrefixedString(comparerName);
  if (ordinal) {
    out.Int32(1);
    out.LengthPrefixedString("_ignoreCase");
    out.Byte(kPrimitive);
    out.Byte(kBoolean);
    out.Byte(dictionary.comparer == NrbfComparer::OrdinalIgnoreCase ? 1 : 0);
  } else {
    out.Int32(0);
  }

  if (hasPairs) {
    IdCounter ids;
    // Ids 1 to 3 belong to the dictionary, comparer and array, so the first pair takes -4. With
    // new strings its key gets 5 and its value 6, and the next pair is -7. If that pair has a new
    // key (8) and repeats the value, the value is a reference to 6 but still uses up 9, so the
    // third pair is -10.
    ids.SkipIds(hasPairs ? 3 : 2);
    out.Byte(kBinaryArray);
    out.Int32(3);
    out.Byte(0);  // single dimension
    out.Int32(1);
    out.Int32(static_cast<std::int32_t>(dictionary.entries.Size()));
    out.Byte(kSystemClass);
    out.LengthPrefixedString(kPairName);

    std::unordered_set<std::string> nullKeys(dictionary.nullValueKeys.begin(), dictionary.nullValueKeys.end());
    std::int32_t firstPairId = 0;
    for (const auto& [key, value] : dictionary.entries) {
      std::int32_t pairId = ids.NextValueTypeId();
      // Pair ids are negative, so zero can mark that no pair has been written yet. The first pair
      // carries the layout, and the rest quote its id.
      if (firstPairId == 0) {
        firstPairId = pairId;
        out.Byte(kSystemClassWithMembersAndTypes);
        out.Int32(pairId);
        out.LengthPrefixedString(kPairName);
        out.Int32(2);
        out.LengthPrefixedString("key");
        out.LengthPrefixedString("value");
        out.Byte(kString);
        out.Byte(kString);
      } else {
        out.Byte(kClassWithId);
        out.Int32(pairId);
        out.Int32(firstPairId);
      }
      WriteStringValue(out, ids, key);
      // Null is written only while the value is still empty, so a key whose value has since been
      // filled in keeps its text.
      if (value.empty() && nullKeys.count(key)) {
        out.Byte(kObjectNull);
      } else {
        WriteStringValue(out, ids, value);
      }
    }
  }
  out.Byte(kMessageEnd);
  return out.Take();
}

std::string WriteNrbfStringMap(const StringMap& map) {
  NrbfDictionary dictionary;
  dictionary.entries = map;
  dictionary.version = map.Version();
  // Sized from the slot count, not from the entry count that WriteNrbfDictionary falls back on, so
  // the two can give different sizes.
  dictionary.hashSize = NrbfHashSizeFor(map.SlotCount());
  return WriteNrbfDictionary(dictionary);
}

}  // namespace engine
