#pragma once
// MEF: the national training modules of the base, last of the shared
// tables. The current layout holds strings and travels field by field; the
// level and the imported national MEF are idents (zero allowed). The older
// layouts of both products are selected by the rules below and not read
// yet, and with them the merging of old rows that share a code pair.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_MEF.h"

namespace formats::shared {

using model::shared::TypeMEF;
using model::shared::TXiMEF;

struct TypeNetMEF {
  static constexpr Integer kTailleDeclaree = 41;
  Cardinal Ident = 0;
  String Matricule;
  String Code;
  String Code2;
  String Libelle;
  String LibelleLong;
  Cardinal IdentNiveau = 0;
  Cardinal IdentMEFGEP = 0;
  Cardinal EffectifParClasse = 0;
  Cardinal EffectifMEF = 0;
  bool CreationManuelle = false;
};
QUORVEL_DECRIRE_RECORD(TypeNetMEF, Ident, Matricule, Code, Code2, Libelle, LibelleLong, IdentNiveau, IdentMEFGEP,
                       EffectifParClasse, EffectifMEF, CreationManuelle)
#define QUORVEL_M(c) &TypeNetMEF::c
QUORVEL_TAILLE_DECLAREE(TypeNetMEF, 41, QUORVEL_M(Ident), QUORVEL_M(Matricule), QUORVEL_M(Code), QUORVEL_M(Code2),
                        QUORVEL_M(Libelle), QUORVEL_M(LibelleLong), QUORVEL_M(IdentNiveau), QUORVEL_M(IdentMEFGEP),
                        QUORVEL_M(EffectifParClasse), QUORVEL_M(EffectifMEF), QUORVEL_M(CreationManuelle));
#undef QUORVEL_M

class TNetMEF : public TNetXiQdrType<TypeMEF, TypeNetMEF> {
  QUORVEL_CLASSE(TNetMEF, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetMEF& ANet, TypeMEF& AXi, TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeMEF& AXi, TypeNetMEF& ANet, TypeNetCommande ACommande,
                                                      Cardinal ANumero) override;
};

const std::vector<TRegleFormatQdr>& ReglesFormatMEF();
objectdb::TNetXi* InstancierMEF(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
