/*
 * Checks one field's JSON against its declared kind and converts it to a Value, throwing through
 * fail() at the first fault. value() handles a list by calling itself for each element, and hands
 * vectors and layers to vec() and layer(). References to objects and components are only split
 * into their parts, since their targets need not exist yet; templates are looked up at once. The
 * reader keeps references to the file name, lookup and folder it was given, so these must outlive
 * it.
 */
#include "engine/scene/field_reader.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "engine/base/data_file.h"
#include "engine/base/error.h"
#include "engine/object/layer_names.h"
#include "engine/object/registry.h"
#include "engine/scene/template.h"

namespace engine {

using json = nlohmann::json;

static std::string type_name(const json& j) {
  return j.type_name();
}

void FieldReader::fail(const std::string& where, const std::string& what) const {
  throw DataError(file_, where, what);
}

// With both flags set, [1, 2] is accepted and gives (1, 2, 0), as the missing z keeps its 0.
Vec3 FieldReader::vec(const json& j, const std::string& where, bool allow2, bool allow3) const {
  if (!j.is_array() || !((allow2 && j.size() == 2) || (allow3 && j.size() == 3)))
    fail(where, std::string("expected ") +
                    (allow2 && allow3 ? "[x, y] or [x, y, z]"
                     : allow2         ? "[x, y]"
                                      : "[x, y, z]") +
                    ", got " + j.dump());
  float c[3] = {0, 0, 0};
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) fail(where, "expected numbers, got " + j.dump());
    double v = j[i].get<double>();
    // Tested as a double before the cast, because converting a value outside float's range is
    // undefined.
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX)
      fail(where, "number out of range: " + j[i].dump());
    c[i] = static_cast<float>(v);
  }
  return {c[0], c[1], c[2]};
}

int FieldReader::layer(const json& j, const std::string& where) const {
  if (j.is_string()) {
    int l = layer_names().layer_named(j.get<std::string>());
    if (l < 0) fail(where, "unknown layer name \"" + j.get<std::string>() + "\"");
    return l;
  }
  if (!j.is_number_integer())
    fail(where, "expected a layer number 0-31 or a layer name, got " + j.dump());
  // A huge unsigned number could turn negative in the cast, so it is first capped at 1000, which
  // still fails the range test below.
  int64_t v = j.is_number_unsigned()
                  ? static_cast<int64_t>(std::min<uint64_t>(j.get<uint64_t>(), 1000))
                  : j.get<int64_t>();
  if (v < 0 || v > 31) fail(where, "layer out of range 0-31: " + j.dump());
  return static_cast<int>(v);
}

// element tells a list field's own call, which expects an array, from the calls for its items,
// which read f.kind directly. The item's position is added to where, so a fault in the third item
// is reported at "[2]".
Value FieldReader::value(const json& j, const FieldInfo& f, bool element, const std::string& where,
                         bool outer) const {
  auto expected = [&](const char* what) {
    fail(where, std::string("expected ") + what + ", got " + type_name(j) + " " + j.dump());
  };
  if (f.list && !element) {
    if (!j.is_array()) expected("a list");
    ValueList list;
    list.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i)
      list.push_back(value(j[i], f, true, where + "[" + std::to_string(i) + "]", outer));
    return {std::move(list)};
  }
  switch (f.kind) {
    case FieldKind::Int: {
      if (!j.is_number()) expected(field_kind_name(f.kind));
      // Unsigned numbers are tested in their own type, since one above the int64_t range would
      // wrap if read as signed.
      if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
          fail(where, "out of range for a 32-bit integer: " + j.dump());
        return {static_cast<int32_t>(j.get<uint64_t>())};
      }
      if (j.is_number_integer()) {
        int64_t v = j.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
          fail(where, "out of range for a 32-bit integer: " + j.dump());
        return {static_cast<int32_t>(v)};
      }
      // A number written with a fraction or exponent passes if it is whole: 3.0 gives 3, while 3.5
      // differs from its floor and fails.
      double d = j.get<double>();
      if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int32_t>::min() ||
          d > std::numeric_limits<int32_t>::max())
        fail(where, "not a 32-bit integer: " + j.dump());
      return {static_cast<int32_t>(d)};
    }
    case FieldKind::Float: {
      if (!j.is_number()) expected(field_kind_name(f.kind));
      double d = j.get<double>();
      if (!std::isfinite(d) || std::fabs(d) > FLT_MAX)
        fail(where, "out of range for a float: " + j.dump());
      return {static_cast<float>(d)};
    }
    case FieldKind::Bool:
      if (!j.is_boolean()) expected(field_kind_name(f.kind));
      return {j.get<bool>()};
    case FieldKind::String:
      if (!j.is_string()) expected(field_kind_name(f.kind));
      return {j.get<std::string>()};
    case FieldKind::Sound: {
      if (!j.is_string()) expected(field_kind_name(f.kind));
      std::string clip = j.get<std::string>();
      // Clip names are file names: keep them inside sounds/, and make sure the clip is there.
      if (clip.find_first_of("/\\") != std::string::npos || (!clip.empty() && clip[0] == '.'))
        fail(where, "bad sound clip name \"" + clip + "\"");
      // An empty name means no clip and needs no file. Without a data folder the name's form is
      // still checked, but not that the file exists.
      if (!clip.empty() && !data_dir_.empty()) {
        // A clip is a .wav effect or an .ogg piece of music.
        FileRead probe = probe_regular_file(data_dir_ / "sounds" / (clip + ".wav"));
        std::string file = "sounds/" + clip + ".wav";
        // The .ogg is tried only when the .wav is missing; a .wav that is there but cannot be read
        // is reported instead of passed over.
        if (probe.status == FileRead::Status::kMissing) {
          probe = probe_regular_file(data_dir_ / "sounds" / (clip + ".ogg"));
          file = "sounds/" + clip + ".ogg";
        }
        if (probe.status == FileRead::Status::kMissing)
          fail(where, "no sound clip \"" + clip + "\" (sounds/" + clip + ".wav or .ogg)");
        if (probe.status == FileRead::Status::kFailed)
          fail(where, "cannot read the sound clip \"" + clip + "\" (" + file + "): " + probe.error);
      }
      return {clip};
    }
    case FieldKind::Vec2: {
      Vec3 v = vec(j, where, true, false);
      return {Vec2{v.x, v.y}};
    }
    case FieldKind::Vec3:
      return {vec(j, where, true, true)};
    case FieldKind::Color: {
      if (!j.is_array() || (j.size() != 3 && j.size() != 4)) expected(field_kind_name(f.kind));
      // Alpha starts at 1, so [1, 0, 0] gives an opaque red.
      float c[4] = {1, 1, 1, 1};
      for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) expected(field_kind_name(f.kind));
        double v = j[i].get<double>();
        if (!std::isfinite(v) || std::fabs(v) > FLT_MAX)
          fail(where, "number out of range: " + j[i].dump());
        c[i] = static_cast<float>(v);
      }
      return {Color{c[0], c[1], c[2], c[3]}};
    }
    case FieldKind::LayerMask: {
      if (j.is_number_integer()) {
        if (j.is_number_unsigned() ? j.get<uint64_t>() > 0xffffffffull
                                   : (j.get<int64_t>() < 0 || j.get<int64_t>() > 0xffffffffll))
          fail(where, "layer mask out of range: " + j.dump());
        return {LayerMask{static_cast<uint32_t>(j.get<uint64_t>())}};
      }
      if (!j.is_array()) expected(field_kind_name(f.kind));
      LayerMask m;
      // Names and numbers may be mixed: layers 0 and 3 give bits 1 | 8 = 9. layer() lets through
      // only 0-31, which keeps the shift defined.
      for (const json& e : j) m.bits |= 1u << layer(e, where);
      return {m};
    }
    case FieldKind::Object:
    case FieldKind::Component: {
      PathRef r;
      r.outer_scope = outer;
      // The path stays empty, which SceneBuilder::resolve() turns into a null reference.
      if (j.is_null()) return {r};
      if (!j.is_string() || j.get<std::string>().empty()) expected(field_kind_name(f.kind));
      r.text = j.get<std::string>();
      std::string p = r.text;
      // "Door/Hinge#1" gives index 1 and the path Door, Hinge. The split is at the first "#", so a
      // second one lands in the index and fails its digit test.
      if (auto hash = p.find('#'); hash != std::string::npos) {
        if (f.kind != FieldKind::Component)
          fail(where, "\"#\" is only for component references: " + r.text);
        std::string n = p.substr(hash + 1);
        // Three digits at most also keep std::stoi from overflowing.
        if (n.empty() || n.size() > 3 || n.find_first_not_of("0123456789") != std::string::npos)
          fail(where, "bad component index in \"" + r.text + "\"");
        r.index = std::stoi(n);
        p = p.substr(0, hash);
      }
      size_t start = 0;
      // The <= lets the loop see the empty segment after a trailing slash: for "A/" start becomes
      // 2, the size of the text, and the path is refused. An empty path before "#" fails the same
      // way.
      while (start <= p.size()) {
        size_t slash = p.find('/', start);
        std::string seg =
            p.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (seg.empty()) fail(where, "bad object path \"" + r.text + "\"");
        r.path.push_back(seg);
        if (slash == std::string::npos) break;
        start = slash + 1;
      }
      return {r};
    }
    case FieldKind::Template: {
      if (j.is_null()) return {static_cast<const Template*>(nullptr)};
      if (!j.is_string()) expected(field_kind_name(f.kind));
      try {
        // Only the address is kept, so the template must outlive the Value.
        return {&templates_(j.get<std::string>(), false)};
      } catch (const DataError& e) {
        // Thrown again so that the message names the field using the template as well as the fault
        // inside it.
        fail(where,
             std::string("template \"") + j.get<std::string>() + "\" cannot be used: " + e.what());
      }
    }
  }
  fail(where, "unsupported field type");
}

}  // namespace engine
