#pragma once
// LV1, OPTION and ORIENTATION: first foreign languages, option sets and
// guidance destinations, packed records of an ident and labels of 12 units
// (a destination adds its cycle, one byte). Rows that come with a deletion
// command are neither converted nor written. This product's older layouts
// before 11.0.0 hold ANSI labels, cut to the rows' 12 units (a third option
// may hold 13); each is read by its own class.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Orientation.h"

namespace formats::shared {

using model::shared::TypeLV1;
using model::shared::TypeOption;
using model::shared::TXiLV1;
using model::shared::TXiOption;
using model::shared::TypeOrientation;
using model::shared::TXiOrientation;

#pragma pack(push, 1)
struct TypeNetLV1 {
  static constexpr Integer kTailleBrute = 30;
  Cardinal Ident = 0;
  model::shared::TypeChaineCourte12 Libelle;
};
struct TypeNetOption {
  static constexpr Integer kTailleBrute = 82;
  Cardinal Ident = 0;
  model::shared::TypeChaineCourte12 Option1;
  model::shared::TypeChaineCourte12 Option2;
  model::shared::TypeChaineCourte12 Option3;
};
struct TypeNetOrientation {
  static constexpr Integer kTailleBrute = 31;
  Cardinal Ident = 0;
  model::shared::TypeChaineCourte12 Libelle;
  model::shared::TypeCycle Cycle = model::shared::TypeCycle::CycleIndetermine;
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetLV1);
QUORVEL_CHAMP_BRUT(TypeNetLV1, Libelle, 4);
QUORVEL_TAILLE_BRUTE(TypeNetOption);
QUORVEL_CHAMP_BRUT(TypeNetOption, Option1, 4);
QUORVEL_CHAMP_BRUT(TypeNetOption, Option2, 30);
QUORVEL_CHAMP_BRUT(TypeNetOption, Option3, 56);
QUORVEL_DECRIRE_RECORD(TypeNetLV1, Ident, Libelle)
QUORVEL_DECRIRE_RECORD(TypeNetOption, Ident, Option1, Option2, Option3)
QUORVEL_TAILLE_BRUTE(TypeNetOrientation);
QUORVEL_CHAMP_BRUT(TypeNetOrientation, Libelle, 4);
QUORVEL_CHAMP_BRUT(TypeNetOrientation, Cycle, 30);
QUORVEL_DECRIRE_RECORD(TypeNetOrientation, Ident, Libelle, Cycle)

class TNetLV1 : public TNetXiQdrType<TypeLV1, TypeNetLV1> {
  QUORVEL_CLASSE(TNetLV1, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetLV1& ANet, TypeLV1& AXi, TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeLV1& AXi, TypeNetLV1& ANet, TypeNetCommande ACommande,
                                                      Cardinal ANumero) override;
};

class TNetOption : public TNetXiQdrType<TypeOption, TypeNetOption> {
  QUORVEL_CLASSE(TNetOption, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetOption& ANet, TypeOption& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeOption& AXi, TypeNetOption& ANet, TypeNetCommande ACommande,
                                                      Cardinal ANumero) override;
};

class TNetOrientation : public TNetXiQdrType<TypeOrientation, TypeNetOrientation> {
  QUORVEL_CLASSE(TNetOrientation, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetOrientation& ANet, TypeOrientation& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeOrientation& AXi, TypeNetOrientation& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};

// ---- older layouts (read only) ----

#pragma pack(push, 1)
struct TypeNetLV1VLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 20;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<16> Libelle;
};
struct TypeNetOptionVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 44;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<13> Option1;
  TypeChaineAnsiAncienne<13> Option2;
  TypeChaineAnsiAncienne<14> Option3;
};
#pragma pack(pop)
QUORVEL_DECRIRE_RECORD(TypeNetLV1VLQAvant11_0_0, Ident, Libelle)
QUORVEL_DECRIRE_RECORD(TypeNetOptionVLQAvant11_0_0, Ident, Option1, Option2, Option3)

QUORVEL_NET_QDR_LECTURE(TNetLV1VLQAvant11_0_0, TypeLV1, TypeNetLV1VLQAvant11_0_0)
QUORVEL_NET_QDR_LECTURE(TNetOptionVLQAvant11_0_0, TypeOption, TypeNetOptionVLQAvant11_0_0)

// This product's guidance destinations before 11.0.0: the ANSI label (12
// characters) and the cycle; a deletion converts nothing.
#pragma pack(push, 1)
struct TypeNetOrientationVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 20;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<13> Libelle;
  model::shared::TypeCycle Cycle = model::shared::TypeCycle::CycleIndetermine;
  core::Byte Bourrage[2] = {};
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetOrientationVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetOrientationVLQAvant11_0_0, Libelle, 4);
QUORVEL_CHAMP_BRUT(TypeNetOrientationVLQAvant11_0_0, Cycle, 17);
QUORVEL_DECRIRE_RECORD(TypeNetOrientationVLQAvant11_0_0, Ident, Libelle, Cycle, Bourrage)
QUORVEL_NET_QDR_LECTURE(TNetOrientationVLQAvant11_0_0, TypeOrientation, TypeNetOrientationVLQAvant11_0_0)

const std::vector<TRegleFormatQdr>& ReglesFormatLV1();
const std::vector<TRegleFormatQdr>& ReglesFormatOption();
objectdb::TNetXi* InstancierLV1(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierOption(TNetBaseQdr& ANetBase);
const std::vector<TRegleFormatQdr>& ReglesFormatOrientation();
objectdb::TNetXi* InstancierOrientation(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
