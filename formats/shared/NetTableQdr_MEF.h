#pragma once
// MEF: the national training modules of the base, last of the shared
// tables. The current layout holds strings and travels field by field; the
// level and the imported national MEF are idents (zero allowed). The older
// layouts are read only. This product's (before 12.0.0.0) merge the old
// rows that share a code pair: the first one read stays, every later one
// is dropped silently and its ident translated to the kept row's under
// kTranslateurMEFAvant12, which the readers of other tables storing MEF
// idents go through.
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

// ---- older layouts (read only) ----

// Aligned: the fillers are the record's padding.
struct TypeNetMEFZKTAvant1500 {
  static constexpr Integer kTailleBrute = 100;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<12> Matricule;
  TypeChaineAnsiAncienne<7> Code;
  TypeChaineAnsiAncienne<6> Code2;
  TypeChaineAnsiAncienne<7> Libelle;
  TypeChaineAnsiAncienne<44> LibelleLong;
  Cardinal IdentNiveau = 0;
  Cardinal IdentMEFGEP = 0;
  Cardinal EffectifParClasse = 0;
  Cardinal EffectifMEF = 0;
  bool CreationManuelle = false;
};
#pragma pack(push, 1)
struct TypeNetMEFZKTAvant1700 {
  static constexpr Integer kTailleBrute = 167;
  Cardinal Ident = 0;
  core::TypeChaineCourte11 Matricule;
  core::TypeChaineCourte6 Code;
  core::TypeChaineCourte5 Code2;
  core::TypeChaineCourte6 Libelle;
  core::_TYPE_CHAINE_COURTE<40> LibelleLong;
  Cardinal IdentNiveau = 0;
  Cardinal IdentMEFGEP = 0;
  Cardinal EffectifParClasse = 0;
  Cardinal EffectifMEF = 0;
  bool CreationManuelle = false;
};
struct TypeNetMEFVLQAvant10_0_1 {
  static constexpr Integer kTailleBrute = 60;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<7> Code;
  TypeChaineAnsiAncienne<7> Code2;
  TypeChaineAnsiAncienne<42> Libelle;  // the long label
};
struct TypeNetMEFVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 72;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<7> Code;
  TypeChaineAnsiAncienne<7> Code2;
  TypeChaineAnsiAncienne<41> Libelle;  // the long label
  TypeChaineAnsiAncienne<13> Matricule;
};
struct TypeNetMEFVLQAvant12_0_0 {
  static constexpr Integer kTailleBrute = 138;
  Cardinal Ident = 0;
  core::TypeChaineCourte6 Code;
  core::TypeChaineCourte6 Code2;
  core::_TYPE_CHAINE_COURTE<40> LibelleLong;
  core::TypeChaineCourte11 Matricule;
};
#pragma pack(pop)
QUORVEL_DECRIRE_RECORD(TypeNetMEFZKTAvant1500, Ident, Matricule, Code, Code2, Libelle, LibelleLong, IdentNiveau,
                       IdentMEFGEP, EffectifParClasse, EffectifMEF, CreationManuelle)
QUORVEL_DECRIRE_RECORD(TypeNetMEFZKTAvant1700, Ident, Matricule, Code, Code2, Libelle, LibelleLong, IdentNiveau,
                       IdentMEFGEP, EffectifParClasse, EffectifMEF, CreationManuelle)
QUORVEL_DECRIRE_RECORD(TypeNetMEFVLQAvant10_0_1, Ident, Code, Code2, Libelle)
QUORVEL_DECRIRE_RECORD(TypeNetMEFVLQAvant11_0_0, Ident, Code, Code2, Libelle, Matricule)
QUORVEL_DECRIRE_RECORD(TypeNetMEFVLQAvant12_0_0, Ident, Code, Code2, LibelleLong, Matricule)

QUORVEL_NET_QDR_LECTURE(TNetMEFZKTAvant1500, TypeMEF, TypeNetMEFZKTAvant1500)
QUORVEL_NET_QDR_LECTURE(TNetMEFZKTAvant1700, TypeMEF, TypeNetMEFZKTAvant1700)
// The three of this product: the long label and codes, then the key step;
// the one before 11.0.0 skips rows that come with command S.
QUORVEL_NET_QDR_LECTURE(TNetMEFVLQAvant10_0_1, TypeMEF, TypeNetMEFVLQAvant10_0_1)
QUORVEL_NET_QDR_LECTURE(TNetMEFVLQAvant11_0_0, TypeMEF, TypeNetMEFVLQAvant11_0_0)
QUORVEL_NET_QDR_LECTURE(TNetMEFVLQAvant12_0_0, TypeMEF, TypeNetMEFVLQAvant12_0_0)

// The translator of old MEF idents, registered in the base's converter
// dictionary for this product's bases before 12.0.0.
inline constexpr const char16_t* kTranslateurMEFAvant12 = u"MEFVlqAvant12_GestionClePrimaire";

const std::vector<TRegleFormatQdr>& ReglesFormatMEF();
objectdb::TNetXi* InstancierMEF(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
