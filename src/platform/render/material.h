#pragma once

#include <map>
#include <optional>
#include <set>

#include "platform/core/color.h"
#include "platform/core/matrix.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace velkor {

class Json;

/// A shader with values for it: a ".material" file, or made at run time. A value that was never set
/// reads as the shader's default, and one that the shader does not use is harmless.
class Material : public Asset {
 public:
  static void Describe(TypeBuilder<Material>& type);

  static constexpr const char* kMainTexture = "_MainTex";
  static constexpr const char* kMainColor = "_Color";

  struct TextureSlot {
    bool operator==(const TextureSlot&) const = default;

    Ref<Texture> texture;  ///< None draws white.
    Vector2 tiling{1, 1};
    Vector2 offset;
  };

  /// Without a shader it draws nothing.
  explicit Material(Ref<Shader> shader = nullptr);
  /// An unknown name is logged, and gives a material without a shader.
  static std::unique_ptr<Material> Create(const std::string& shaderName);
  /// The one shared material that has this shader's defaults. None for an unknown name.
  static Ref<Material> Find(const std::string& shaderName);

  void Load(const AssetSource& source) override;
  std::unique_ptr<Material> Clone() const;
  /// Whether the two would draw the same.
  bool LooksLike(const Material& other) const { return look == other.look; }

  Ref<Shader> GetShader() const { return look.shader; }
  void SetShader(Ref<Shader> shader) { look.shader = shader; }
  /// The shader's, until it is set. See `RenderQueue`.
  int Queue() const;
  void SetQueue(int queue) { look.queue = queue; }

  /// Whether it has been set, or has a default.
  bool Has(std::string_view key) const;
  Vector4 GetVector(std::string_view key) const;
  void SetVector(const std::string& key, Vector4 value) { look.values[key] = value; }
  float GetFloat(std::string_view key) const { return GetVector(key).x; }
  void SetFloat(const std::string& key, float value) { SetVector(key, {value}); }
  Color GetColor(std::string_view key) const;
  void SetColor(const std::string& key, Color value);
  Matrix GetMatrix(std::string_view key) const;
  void SetMatrix(const std::string& key, const Matrix& value) { look.matrices[key] = value; }

  TextureSlot Slot(std::string_view key) const;
  Ref<Texture> GetTexture(std::string_view key) const { return Slot(key).texture; }
  void SetTexture(const std::string& key, Ref<Texture> texture);
  Vector2 GetTiling(std::string_view key) const { return Slot(key).tiling; }
  void SetTiling(const std::string& key, Vector2 tiling) { look.textures[key].tiling = tiling; }
  Vector2 GetOffset(std::string_view key) const { return Slot(key).offset; }
  void SetOffset(const std::string& key, Vector2 offset) { look.textures[key].offset = offset; }

  Color MainColor() const { return GetColor(kMainColor); }
  void SetMainColor(Color color) { SetColor(kMainColor, color); }
  Ref<Texture> MainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(Ref<Texture> texture) { SetTexture(kMainTexture, texture); }

  /// Each is a macro that is defined for the shader's code.
  const std::set<std::string>& Keywords() const { return look.keywords; }
  bool HasKeyword(const std::string& keyword) const { return look.keywords.contains(keyword); }
  void EnableKeyword(const std::string& keyword) { look.keywords.insert(keyword); }
  void DisableKeyword(const std::string& keyword) { look.keywords.erase(keyword); }

 private:
  friend class Renderer;

  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  struct Look {
    bool operator==(const Look&) const = default;

    Ref<Shader> shader;
    std::optional<int> queue;
    ByName<Vector4> values;
    ByName<Matrix> matrices;
    ByName<TextureSlot> textures;
    std::set<std::string> keywords;
  };

  const Vector4* FindValue(std::string_view key) const;
  void ReadValue(const std::string& key, const Json& json, const AssetSource& source);

  Look look;
  ObjectId renderer;  ///< Whose own material it is, if anyone's.
};

}  // namespace velkor
