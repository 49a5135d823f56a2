#pragma once

#include <map>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/core/vector.h"

namespace velkor {

/// Lower queues draw first. Up to `kLastOpaque` things are solid; after it they draw far to near.
namespace RenderQueue {
inline constexpr int kOpaque = 2000;
inline constexpr int kLastOpaque = 2500;
inline constexpr int kTransparent = 3000;
}  // namespace RenderQueue

/// The standard shaders that code asks for. docs/content/drawing.md lists them all.
namespace ShaderName {
inline constexpr const char* kLit = "Lit";
inline constexpr const char* kSprite = "Sprite";
inline constexpr const char* kSkeleton = "Skeleton";
inline constexpr const char* kCopy = "Copy";
}  // namespace ShaderName

/// How a shader's result, whose colour is multiplied by its alpha, joins the picture.
enum class Blending { Off, Alpha, Add, Multiply };

/// GLSL with the settings it is drawn under: a standard one, or a ".glsl" file.
class Shader : public Asset {
 public:
  static void Describe(TypeBuilder<Shader>& type);

  struct Settings {
    int queue = RenderQueue::kTransparent;
    Blending blending = Blending::Alpha;
    bool testsDepth = true;
    bool writesDepth = false;
    bool cullsBack = false;
    bool readsData = false;  ///< Its textures hold four numbers, not a colour and its alpha.
    std::map<std::string, Vector4, std::less<>> defaults{{"_Color", {1, 1, 1, 1}}};
  };

  /// A standard shader, or one that has been loaded from a bundle. None for an unknown name.
  static Ref<Shader> Find(const std::string& shaderName);

  void Load(const AssetSource& source) override;
  /// Reads the settings from the "//!" lines, or throws. The GLSL is compiled at its first use.
  void SetCode(std::string_view text);

  const std::string& Code() const { return code; }
  const Settings& GetSettings() const { return settings; }
  /// False when the graphics card refuses it.
  bool IsSupported() const;

 private:
  void ReadSetting(std::string_view line);

  std::string code;
  Settings settings;
};

}  // namespace velkor
