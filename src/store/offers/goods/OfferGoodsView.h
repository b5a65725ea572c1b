#pragma once
// How an offer panel draws one good: its icon sprite and its "+{0}" amount. A coin amount is a
// multiple of the current level's basic reward, shown at the level the player has now.
#include <memory>
#include <string>

#include "common/enums/GameEnums.h"

namespace engine {
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

class AssetsManager;

struct OfferGoodsLook {
  std::shared_ptr<engine::Sprite> icon;
  std::string text;
  bool shown = false;  // false: the type has no look here, icon and text stay as they are
};

class OfferGoodsView {
 public:
  static constexpr const char* CoinSprite = "img_get_resource_coin_1";
  static constexpr const char* DiamondSprite = "img_get_resource_diamond_1";
  static constexpr const char* FuelSprite = "img_get_resource_gas_1";
  static constexpr const char* CertificateSprite = "img_certificate_more";
  static constexpr const char* InvestSprite = "PIC_port_invest_coin_1";

  // Coin, diamond, fuel, certificate and, when `withInvest`, port investment; `value` is the
  // row's figure (a fraction keeps its digits, "+2.5").
  static OfferGoodsLook Look(AssetsManager* assets, MaroviaCommon::GoodsType type, float value, bool withInvest);
  // The look of a decoration good: "+1" with the decoration's icon when the building, its
  // decoration row and the numbered detail exist; nothing otherwise.
  static OfferGoodsLook DecorationLook(AssetsManager* assets, int32_t buildingId, const std::string& facilitiesId,
                                       int32_t orderId);
  // The role-shred atlas's sprite of a role ("super" for the universal shred, role 0).
  static std::string RoleShredSprite(int32_t roleId);
  // Sets the look on an icon and a text; nothing when it is not shown.
  static void Apply(const OfferGoodsLook& look, engine::Image* icon, engine::Text* num);
  // The image and text children of a goods slot, by name (null when absent).
  static engine::Image* ImageAt(engine::Transform* slot, const char* child);
  static engine::Text* TextAt(engine::Transform* slot, const char* child);
};

}  // namespace Marovia
