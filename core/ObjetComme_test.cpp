#include <gtest/gtest.h>

#include "core/MetaInfo.h"
#include "core/ObjetInterfacable.h"

namespace core {
namespace {

struct IComme : virtual IInterface {};

// Interfaced classes with virtual bases, so their sub-objects sit at
// offsets that differ from one complete type to another.
class TCommeBase : public TObjetInterfacable, public virtual IComme {};
class TCommeDerive : public TCommeBase {
 public:
  Integer FValeur = 7;
};
class TCommeAutre : public TObjetInterfacable {
 public:
  Integer FAutre[5] = {};
};
class TCommeDouble : public TCommeAutre, public virtual IComme {
 public:
  Integer FValeur = 9;
};

// Plain objects that carry an interface beside the root class.
class TSansInterface : public TObject {};
class TAvecInterfaceAPart : public TObject, public virtual IInterface {
 public:
  Integer QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
  Integer AddRef() override { return 1; }
  Integer Release() override { return 1; }
};

// The remembered offset must follow the dynamic type, whatever the order in
// which types come: each answer equals dynamic_cast's.
TEST(ObjetComme, FollowsTheDynamicTypeLikeDynamicCast) {
  TCommeDerive derive;
  TCommeDouble double_;
  TCommeAutre autre;
  TSansInterface sans;
  TObject* objets[] = {&derive, &derive, &double_, &autre, &derive, &autre, &double_, &double_, &sans, &derive};
  for (TObject* o : objets) {
    SCOPED_TRACE(typeid(*o).name());
    EXPECT_EQ(ObjetComme<TCommeBase>(o), dynamic_cast<TCommeBase*>(o));
    EXPECT_EQ(ObjetComme<TCommeAutre>(o), dynamic_cast<TCommeAutre*>(o));
    EXPECT_EQ(ObjetComme<IComme>(o), dynamic_cast<IComme*>(o));
    EXPECT_EQ(ObjetComme<TObjetInterfacable>(o), dynamic_cast<TObjetInterfacable*>(o));
  }
  EXPECT_EQ(ObjetComme<TCommeDerive>(&derive)->FValeur, 7);
  EXPECT_EQ(ObjetComme<TCommeDouble>(&double_)->FValeur, 9);
  EXPECT_EQ(ObjetComme<TCommeDerive>(nullptr), nullptr);
}

TEST(ObjetComme, InterfaceOfTheObjectWithoutADynamicCast) {
  TCommeDerive derive;
  TCommeDouble double_;
  TSansInterface sans;
  TAvecInterfaceAPart aPart;
  for (TObject* o : std::initializer_list<TObject*>{&derive, &double_, &sans, &aPart}) {
    SCOPED_TRACE(typeid(*o).name());
    EXPECT_EQ(InterfaceDe(o), dynamic_cast<IInterface*>(o));
  }
  EXPECT_EQ(InterfaceDe(nullptr), nullptr);
  EXPECT_EQ(InterfaceDe(&sans), nullptr);
  EXPECT_NE(InterfaceDe(&aPart), nullptr);
}

}  // namespace
}  // namespace core
