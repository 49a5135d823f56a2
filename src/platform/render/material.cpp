/*
 * Holds a shader together with the values, textures, keywords and queue that go with it, and reads
 * them from JSON. What affects drawing sits in `look`, so inheriting from a base material, cloning
 * and comparing each handle that one member. Reads of a vector try the material's own entry, then
 * the shader's default, then a fixed fallback, while writes touch the material's own entries only.
 * Floats, colours and vectors share one map, so a key holds one value whichever of their setters
 * wrote it.
 */
#include "platform/render/material.h"

#include "platform/assets/asset_bundle.h"
#include "platform/assets/asset_source.h"
#include "platform/core/json_records.h"
#include "platform/core/type_builder.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

struct DefaultMaterials {
  std::map<Ref<Shader>, std::unique_ptr<Material>> byShader;
};

// Points into the map, so the result lasts only as long as the entry. The `ByName` maps compare
// with `std::less<>`, which lets a string_view be looked up without building a string.
template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

// Null JSON leaves the passed value as it is; `ReadValue` relies on this to keep the inherited
// parts of a texture slot.
template <class T>
T Read(const Json& json, const AssetSource& source, T value = {}) {
  if (!json.IsNull()) source.Reader().Read(json, ViewOf(value));
  return value;
}

Ref<Material> NewByName(const std::string& shaderName) {
  return KeepAsset(Material::Create(shaderName));
}

Ref<Material> NewFromShader(Shader& shader) {
  return KeepAsset(std::make_unique<Material>(shader));
}

Ref<Material> NewCopy(Material& original) {
  return KeepAsset(original.Clone());
}

}  // namespace

void Material::Describe(TypeBuilder<Material>& type) {
  type.Base<Asset>()
      .LoadsFrom(".material")
      .Constructor<&NewByName>()
      .Constructor<&NewFromShader>()
      .Constructor<&NewCopy>()
      .Property<&Material::GetShader, &Material::SetShader>("shader", Scripted)
      .Property<&Material::Queue, &Material::SetQueue>("queue", Scripted)
      .Property<&Material::MainColor, &Material::SetMainColor>("color", Scripted)
      .Property<&Material::MainTexture, &Material::SetMainTexture>("mainTexture", Scripted)
      .Method<&Material::Find>("Find", Scripted)
      .Method<&Material::Has>("Has", Scripted)
      .Method<&Material::GetFloat>("GetFloat", Scripted)
      .Method<&Material::SetFloat>("SetFloat", Scripted)
      .Method<&Material::GetVector>("GetVector", Scripted)
      .Method<&Material::SetVector>("SetVector", Scripted)
      .Method<&Material::GetColor>("GetColor", Scripted)
      .Method<&Material::SetColor>("SetColor", Scripted)
      .Method<&Material::GetTexture>("GetTexture", Scripted)
      .Method<&Material::SetTexture>("SetTexture", Scripted)
      .Method<&Material::GetTiling>("GetTiling", Scripted)
      .Method<&Material::SetTiling>("SetTiling", Scripted)
      .Method<&Material::GetOffset>("GetOffset", Scripted)
      .Method<&Material::SetOffset>("SetOffset", Scripted)
      .Method<&Material::HasKeyword>("HasKeyword", Scripted)
      .Method<&Material::EnableKeyword>("EnableKeyword", Scripted)
      .Method<&Material::DisableKeyword>("DisableKeyword", Scripted);
}

Material::Material(Ref<Shader> shader) : look{.shader = shader} {
  if (shader) name = shader->name;
}

std::unique_ptr<Material> Material::Create(const std::string& shaderName) {
  const Ref<Shader> shader = Shader::Find(shaderName);
  if (!shader) Log::Error("there is no shader \"{}\"", shaderName);
  return std::make_unique<Material>(shader);
}

// Unlike `Create`, this logs nothing itself for an unknown name. Changing the returned material
// changes it for everyone who asked for the same shader.
Ref<Material> Material::Find(const std::string& shaderName) {
  const Ref<Shader> shader = Shader::Find(shaderName);
  if (!shader) return nullptr;
  std::unique_ptr<Material>& material = World::Get<DefaultMaterials>().byShader[shader];
  if (!material) material = std::make_unique<Material>(shader);
  return material.get();
}

void Material::Load(const AssetSource& source) {
  const Json json = source.ParseJson();
  // The base is copied before the loop, so the file's own fields win wherever "from" stands among
  // them. Later changes to the base do not reach this material.
  if (const auto base = Read<Ref<Material>>(json["from"], source)) look = base->look;

  for (const auto& [key, value] : json.Members()) {
    if (key == "shader") {
      // A file of the bundle comes first, so that the packer sees it used.
      const bool isFile = source.Bundle().Contains(value.AsText(), TypeOf<Shader>());
      look.shader = isFile ? nullptr : Shader::Find(value.AsText());
      // Serves both a file of the bundle, for which the line above leaves null, and a name that
      // `Shader::Find` does not know.
      if (!look.shader) look.shader = Read<Ref<Shader>>(value, source);
    } else if (key == "queue") {
      look.queue = Read<int>(value, source);
    } else if (key == "keywords") {
      const auto keywords = Read<std::vector<std::string>>(value, source);
      // Replaces the base's keywords instead of adding to them: a base with A and a file with B
      // give B alone.
      look.keywords = {keywords.begin(), keywords.end()};
    } else if (key.starts_with('_')) {
      ReadValue(key, value, source);
    } else if (key != "from") {
      value.Fail("a material has no such field; the names of values start with \"_\"");
    }
  }
  if (!look.shader) json.Fail("a material needs a \"shader\"");
}

// The JSON type picks the kind of value: 0.5 is a float, an array a vector, an object a texture
// slot, text that starts with "#" a colour, and other text a texture.
void Material::ReadValue(const std::string& key, const Json& json, const AssetSource& source) {
  if (json.IsNumber()) {
    SetFloat(key, Read<float>(json, source));
  } else if (json.IsArray()) {
    SetVector(key, Read<Vector4>(json, source));
  } else if (json.IsObject()) {
    TextureSlot& slot = look.textures[key];
    // With an inherited tiling of (2, 2), an object that gives only "offset" keeps both the
    // texture and that tiling.
    slot = {Read(json["texture"], source, slot.texture), Read(json["tiling"], source, slot.tiling),
            Read(json["offset"], source, slot.offset)};
  } else if (json.AsText().starts_with('#')) {
    SetColor(key, Read<Color>(json, source));
  } else {
    SetTexture(key, Read<Ref<Texture>>(json, source));
  }
}

// `renderer` is not copied, so the clone belongs to no renderer even when the original does.
std::unique_ptr<Material> Material::Clone() const {
  auto copy = std::make_unique<Material>();
  copy->name = name;
  copy->look = look;
  return copy;
}

// An own queue wins even when it is 0, because the optional tells "set" from "not set".
int Material::Queue() const {
  if (look.queue) return *look.queue;
  return look.shader ? look.shader->GetSettings().queue : RenderQueue::kOpaque;
}

// An own value hides the shader's default even when it is zero. The pointer is good only while the
// entry it points at exists.
const Vector4* Material::FindValue(std::string_view key) const {
  if (const Vector4* own = Lookup(look.values, key)) return own;
  return look.shader ? Lookup(look.shader->GetSettings().defaults, key) : nullptr;
}

// A texture slot counts even if only its tiling or offset was set, since those setters create it.
bool Material::Has(std::string_view key) const {
  return FindValue(key) || look.textures.contains(key) || look.matrices.contains(key);
}

Vector4 Material::GetVector(std::string_view key) const {
  const Vector4* value = FindValue(key);
  return value ? *value : Vector4();
}

// White when neither the material nor its shader has the key, whereas `GetVector` then gives a
// default Vector4.
Color Material::GetColor(std::string_view key) const {
  const Vector4* value = FindValue(key);
  return value ? Color{value->x, value->y, value->z, value->w} : kWhite;
}

void Material::SetColor(const std::string& key, Color value) {
  SetVector(key, {value.r, value.g, value.b, value.a});
}

Matrix Material::GetMatrix(std::string_view key) const {
  const Matrix* value = Lookup(look.matrices, key);
  return value ? *value : Matrix();
}

Material::TextureSlot Material::Slot(std::string_view key) const {
  const TextureSlot* slot = Lookup(look.textures, key);
  return slot ? *slot : TextureSlot();
}

// Tiling and offset that were set earlier stay with the slot.
void Material::SetTexture(const std::string& key, Ref<Texture> texture) {
  look.textures[key].texture = texture;
}

}  // namespace velkor
