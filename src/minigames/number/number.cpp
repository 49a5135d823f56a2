/*
 * Shows one cell's number as a rank sprite and as a power of two, once Init has found both
 * children.
 */
#include "minigames/number/number.h"

#include <fmt/format.h>

#include "frame/load/load_tools.h"
#include "minigames/shared/game_panel.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"
#include "platform/render/sprite.h"

namespace velkor {
namespace {

constexpr char kRankAtlas[] = "AtlasMilitaryRank";

}  // namespace

void Number::Describe(TypeBuilder<Number>& type) {
  type.Base<Component>();
}

void Number::Init(int column, int row) {
  x = column;
  y = row;
  imgNum = GamePanel::Required<Image>(GamePanel::Child(*this, "imgNum"));
  texNum = GamePanel::Required<Text>(GamePanel::Child(*this, "texNum"));
}

void Number::SetStage() {
  merge = false;
  num = targetNum;
  // An exponent of 3 loads "Pirate_rank_003" and is written as 2^3 = 8.
  imgNum->SetSprite(LoadTools::LoadAtlasSprite(kRankAtlas, fmt::format("Pirate_rank_0{:02}", num)));
  texNum->SetText(FormatNumber(std::ldexp(1.0f, num)));
  // For 0 the text would stand for 2^0 = 1, so an empty cell has to be hidden.
  GamePanel::ShowByScale(Owner(), num > 0);
}

void Number::OnBeginDrag(const PointerEventData& data) {
  Log::Info("({}, {})", data.delta.x, data.delta.y);
}

}  // namespace velkor
