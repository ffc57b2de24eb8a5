// The Tiled project the game writes for level designers: a template's object type offers its
// settings with Tiled types the map reader reads back into the same values, and each class is a
// Tiled class with every field as a member.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/process.h"
#include "engine/map/map_module.h"
#include "engine/map/tiled_project.h"
#include "engine/object/object.h"
#include "engine/probe/probe_scripts.h"
#include "engine/scene/field_json.h"
#include "engine/scene/world.h"

namespace {

using json = nlohmann::json;

// One field of every kind a designer sets, and two that are not settings.
struct TiledProbe : engine::Script {
  int32_t count = 1;
  float speed = 0.3f;
  bool on = false;
  std::string label = "a \"b\" & c";
  engine::Vec2 offset{1, -2};
  engine::Color tint{1, 0, 0, 0.5f};
  engine::LayerMask mask{5};
  engine::ObjectRef target;
  std::vector<engine::ObjectRef> points;
  std::vector<float> scales{0.5f};
  std::vector<bool> open{true};
  engine::TemplateRef spawn;
  engine::SoundClip clip;
  bool grounded = false;
  static int32_t& shared() {
    static int32_t value = 0;
    return value;
  }
  static void describe(engine::ClassBuilder<TiledProbe>& c) {
    c.field("count", &TiledProbe::count)
        .field("speed", &TiledProbe::speed)
        .field("on", &TiledProbe::on)
        .field("label", &TiledProbe::label)
        .field("offset", &TiledProbe::offset)
        .field("tint", &TiledProbe::tint)
        .field("mask", &TiledProbe::mask)
        .field("target", &TiledProbe::target)
        .field("points", &TiledProbe::points)
        .field("scales", &TiledProbe::scales)
        .field("open", &TiledProbe::open)
        .field("spawn", &TiledProbe::spawn)
        .field("clip", &TiledProbe::clip)
        .state("grounded", &TiledProbe::grounded)
        .class_wide("shared", &TiledProbe::shared);
  }
};

void register_tiled_probe() {
  static const bool done = (engine::registry().add<TiledProbe>("TiledProbe"), true);
  (void)done;
}

struct Property {
  std::string name, type, value;
};

std::string unescape(std::string s) {
  for (auto [from, to] : {std::pair{"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
      s.replace(at, std::string(from).size(), to);
  return s;
}

// The properties of one object type in the types file, in order.
std::vector<Property> type_properties(const std::string& xml, const std::string& type) {
  const std::string open = "<objecttype name=\"" + type + "\"";
  const size_t from = xml.find(open);
  if (from == std::string::npos) return {};
  const std::string body = xml.substr(from, xml.find("</objecttype>", from) - from);
  // Each line: <property name="..." type="..." default="..."/>; the values hold no quote.
  std::vector<Property> out;
  auto attribute = [&](size_t& at, const std::string& key) {
    const size_t start = body.find(key + "=\"", at) + key.size() + 2;
    at = body.find('"', start);
    return unescape(body.substr(start, at - start));
  };
  for (size_t at = body.find("<property "); at != std::string::npos;
       at = body.find("<property ", at)) {
    Property p;
    p.name = attribute(at, "name");
    p.type = attribute(at, "type");
    p.value = attribute(at, "default");
    out.push_back(p);
  }
  return out;
}

class TiledProject : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::process().reset();
    probe::register_classes();
    register_tiled_probe();
    data.write("templates/Other.json", R"({"name": "Other"})");
    data.write("templates/Thing.json", R"({"name": "Thing", "components": [
        {"class": "TiledProbe", "count": 4, "tint": [0, 1, 0], "scales": [1, 2],
         "open": [false, true], "spawn": "Other", "target": "Thing/arm"},
        {"class": "TiledProbe", "count": 9}],
      "children": [{"name": "arm", "components": [{"class": "TiledProbe", "speed": 2}]}]})");
    data.write("scenes/scene_list.json", R"({"scenes": []})");
  }
  probe::DataDir data;
  engine::World world{data.path};
};

TEST_F(TiledProject, ATemplatesTypeOffersItsSettingsTypedAsTheReaderReadsThem) {
  const std::vector<Property> got =
      type_properties(engine::tiled_object_types_text(world), "Thing");
  // The root's settings with the template's values; the second TiledProbe is out of the
  // reader's reach; on the child only what the template sets; state and class-wide fields
  // are no settings.
  const std::vector<Property> want = {
      {"TiledProbe.count", "int", "4"},
      {"TiledProbe.speed", "float", "0.3"},
      {"TiledProbe.on", "bool", "false"},
      {"TiledProbe.label", "string", "a \"b\" & c"},
      {"TiledProbe.offset", "string", "[1.0,-2.0]"},
      {"TiledProbe.tint", "color", "#ff00ff00"},
      {"TiledProbe.mask", "string", "5"},
      {"TiledProbe.target", "object", "0"},
      {"TiledProbe.points", "object", "0"},
      {"TiledProbe.scales", "string", "[1.0,2.0]"},
      {"TiledProbe.open", "string", "[false,true]"},
      {"TiledProbe.spawn", "string", "Other"},
      {"TiledProbe.clip", "string", ""},
      {"arm/TiledProbe.speed", "float", "2.0"},
  };
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].name, want[i].name);
    EXPECT_EQ(got[i].type, want[i].type) << want[i].name;
    EXPECT_EQ(got[i].value, want[i].value) << want[i].name;
  }
}

TEST_F(TiledProject, EveryDefaultSetFromAMapGivesTheTemplatesOwnValue) {
  // A map object of the type that sets every offered property to its default, as Tiled writes
  // them, builds the same copy as the template alone.
  json props = json::array();
  for (const Property& p : type_properties(engine::tiled_object_types_text(world), "Thing")) {
    json value = p.value;
    if (p.type == "int" || p.type == "object") value = std::stoi(p.value);
    if (p.type == "float") value = std::stod(p.value);
    if (p.type == "bool") value = p.value == "true";
    props.push_back({{"name", p.name}, {"type", p.type}, {"value", value}});
  }
  json thing = {{"id", 1}, {"name", "thing"}, {"type", "Thing"},    {"point", true},
                {"x", 16}, {"y", 16},         {"properties", props}};
  json map = {
      {"type", "map"},
      {"orientation", "orthogonal"},
      {"infinite", false},
      {"width", 2},
      {"height", 2},
      {"tilewidth", 16},
      {"tileheight", 16},
      {"tilesets", json::array()},
      {"layers",
       json::array(
           {{{"type", "objectgroup"}, {"name", "things"}, {"objects", json::array({thing})}}})}};
  data.write("maps/level.tmj", map.dump(1));
  engine::install_maps(world);
  ASSERT_EQ(probe::load_error(world, R"({"map": "level", "objects": [{"template": "Thing"}]})"),
            "");

  std::vector<engine::Object*> copies;
  for (engine::Object* o : world.objects())
    if (o && o->get<TiledProbe>() && o->parent() == nullptr) copies.push_back(o);
  ASSERT_EQ(copies.size(), 2u);
  auto fields = [](engine::Object* o) {
    json all = json::array();
    for (engine::Object* part : {o, o->children().at(0)}) {
      json f = engine::fields_json(*part->get<TiledProbe>());
      f.erase("target");  // the map's copy has no arm of its own to point at
      all.push_back(f);
    }
    return all;
  };
  EXPECT_EQ(fields(copies[0]), fields(copies[1]));
}

TEST_F(TiledProject, EveryClassIsATiledClassWithEveryFieldAMember) {
  const json project = json::parse(engine::tiled_project_text());
  EXPECT_EQ(project["objectTypesFile"], engine::kTiledObjectTypesFile);
  std::vector<int> ids;
  const json* probe_class = nullptr;
  for (const json& t : project["propertyTypes"]) {
    ids.push_back(t["id"].get<int>());
    EXPECT_EQ(t["type"], "class");
    if (t["name"] == "TiledProbe") probe_class = &t;
  }
  ASSERT_NE(probe_class, nullptr);
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], int(i) + 1);
  const json& m = (*probe_class)["members"];
  ASSERT_EQ(m.size(), 15u);
  EXPECT_EQ(m[0], json({{"name", "count"}, {"type", "int"}, {"value", 1}}));
  EXPECT_EQ(m[5], json({{"name", "tint"}, {"type", "color"}, {"value", "#80ff0000"}}));
  EXPECT_EQ(m[13], json({{"name", "grounded"}, {"type", "bool"}, {"value", false}}));
}

}  // namespace
