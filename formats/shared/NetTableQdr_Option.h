#pragma once
// LV1 and OPTION: first foreign languages and option sets, packed records
// of an ident and labels of 12 units. Rows that come with a deletion
// command are neither converted nor written. The older layout of this
// product before 11.0.0 is selected and not read yet.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/shared/TableQdr_Option.h"

namespace formats::shared {

using model::shared::TypeLV1;
using model::shared::TypeOption;
using model::shared::TXiLV1;
using model::shared::TXiOption;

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
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetLV1);
QUORVEL_CHAMP_BRUT(TypeNetLV1, Libelle, 4);
QUORVEL_TAILLE_BRUTE(TypeNetOption);
QUORVEL_CHAMP_BRUT(TypeNetOption, Option1, 4);
QUORVEL_CHAMP_BRUT(TypeNetOption, Option2, 30);
QUORVEL_CHAMP_BRUT(TypeNetOption, Option3, 56);
QUORVEL_DECRIRE_RECORD(TypeNetLV1, Ident, Libelle)
QUORVEL_DECRIRE_RECORD(TypeNetOption, Ident, Option1, Option2, Option3)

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

const std::vector<TRegleFormatQdr>& ReglesFormatLV1();
const std::vector<TRegleFormatQdr>& ReglesFormatOption();
objectdb::TNetXi* InstancierLV1(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierOption(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
