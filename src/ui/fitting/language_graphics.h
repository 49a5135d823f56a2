#pragma once

#include <string>

#include "platform/scene/component.h"

namespace velkor {

// Each of these gives its object the content for the current language, once: a screen follows a
// change of language by being opened again. Pictures and skeletons are in the bundle "Lang_" + the
// language's code, under the names of the ones they replace.

/// For a canvas skeleton: the data and the material of the template that is named like its data.
class YarlGraphicLang : public Component {
 public:
  static void Describe(TypeBuilder<YarlGraphicLang>& type);

 private:
  void OnWake() override;
};

/// For a world skeleton, which is made in Chinese: other languages swap its atlases only.
class YarlSkeletonLang : public Component {
 public:
  static void Describe(TypeBuilder<YarlSkeletonLang>& type);

 private:
  void OnWake() override;
};

/// For an image, which is left without a sprite if the language has none.
class YarlImageLang : public Component {
 public:
  static void Describe(TypeBuilder<YarlImageLang>& type);

 private:
  void OnWake() override;
  void OnStart() override;

  std::string imageName;
};

/// For a text.
class YarlTextLang : public Component {
 public:
  static void Describe(TypeBuilder<YarlTextLang>& type);

  std::string key;

 private:
  void OnStart() override;
};

}  // namespace velkor
