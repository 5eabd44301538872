#pragma once
// The subject tables: subject groups (SURMATIERE), meta-subjects
// (METAMATIERE, the national families of subjects, thirty of them built in)
// and subjects (MATIERE), in their current layouts.
//
// Byte layouts (packed, little-endian; a short string of capacity N is a
// 16-bit length then N UTF-16 units; a string is the serializer's form):
//   SURMATIERE   30: Ident 0, Libelle(12) 4
//   METAMATIERE 177: Ident 0, OrigineCreation 4, Libelle(30) 5, LibelleLong(50) 67, CouleurMeta 169,
//                    IdentPilierDeCompetence 173
//   MATIERE      field by field: Ident, Code, Libelle, LibelleLong, CouleurMatiere, EffectifParGroupe,
//                    IdentMetaMatiere, IdentDiscipline, EstSpecialite, EstLVE
// What a layout does not store keeps the value the table's row
// initialisation gives: a meta-subject's Ordre ($FFFFFFFF) and EstAffichee
// (true), a subject's EstExtraite and ValeurTriMatiere. A subject without
// meta-subject is accepted under command C (a base's reading, a creation)
// and for the empty subject; under any other command it is reported.
//
// The older layouts of both products (and of the single-teacher edition)
// are selected by the rules below and not read yet: the table is refused,
// naming the layout and the base's version.
//
// Built-in rows: the thirty meta-subjects are found by origin, else by
// label (and take the origin), else made through the meta-subject service;
// the empty subject (no label, no code) is found, else made through the
// subject service, and its number kept by the subject table.
#include <array>

#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_SurMatiere.h"

namespace formats::shared {

using model::shared::TypeMatiere;
using model::shared::TypeMetaMatiere;
using model::shared::TypeOrigineCreationMetaMatiere;
using model::shared::TypeSurMatiere;
using model::shared::TXiMatiere;
using model::shared::TXiMetaMatiere;
using model::shared::TXiSurMatiere;

#pragma pack(push, 1)
struct TypeNetSurMatiere {
  static constexpr Integer kTailleBrute = 30;
  Cardinal Ident = 0;
  TChaineCourteStockee<12> Libelle;
};
struct TypeNetMetaMatiere {
  static constexpr Integer kTailleBrute = 177;
  Cardinal Ident = 0;
  TypeOrigineCreationMetaMatiere OrigineCreation{};
  TChaineCourteStockee<30> Libelle;
  TChaineCourteStockee<50> LibelleLong;
  Integer CouleurMeta = 0;
  Cardinal IdentPilierDeCompetence = 0;
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetSurMatiere);
QUORVEL_CHAMP_BRUT(TypeNetSurMatiere, Libelle, 4);
QUORVEL_DECRIRE_RECORD(TypeNetSurMatiere, Ident, Libelle)
QUORVEL_TAILLE_BRUTE(TypeNetMetaMatiere);
QUORVEL_CHAMP_BRUT(TypeNetMetaMatiere, OrigineCreation, 4);
QUORVEL_CHAMP_BRUT(TypeNetMetaMatiere, Libelle, 5);
QUORVEL_CHAMP_BRUT(TypeNetMetaMatiere, LibelleLong, 67);
QUORVEL_CHAMP_BRUT(TypeNetMetaMatiere, CouleurMeta, 169);
QUORVEL_CHAMP_BRUT(TypeNetMetaMatiere, IdentPilierDeCompetence, 173);
QUORVEL_DECRIRE_RECORD(TypeNetMetaMatiere, Ident, OrigineCreation, Libelle, LibelleLong, CouleurMeta,
                       IdentPilierDeCompetence)

struct TypeNetMatiere {
  Cardinal Ident = 0;
  String Code;
  String Libelle;
  String LibelleLong;
  Integer CouleurMatiere = 0;
  Cardinal EffectifParGroupe = 0;
  Cardinal IdentMetaMatiere = 0;
  Cardinal IdentDiscipline = 0;
  bool EstSpecialite = false;
  bool EstLVE = false;
};
QUORVEL_DECRIRE_RECORD(TypeNetMatiere, Ident, Code, Libelle, LibelleLong, CouleurMatiere, EffectifParGroupe,
                       IdentMetaMatiere, IdentDiscipline, EstSpecialite, EstLVE)
#define QUORVEL_M(c) &TypeNetMatiere::c
QUORVEL_TAILLE_DECLAREE(TypeNetMatiere, 34, QUORVEL_M(Ident), QUORVEL_M(Code), QUORVEL_M(Libelle),
                        QUORVEL_M(LibelleLong), QUORVEL_M(CouleurMatiere), QUORVEL_M(EffectifParGroupe),
                        QUORVEL_M(IdentMetaMatiere), QUORVEL_M(IdentDiscipline), QUORVEL_M(EstSpecialite),
                        QUORVEL_M(EstLVE));
#undef QUORVEL_M

class TNetSurMatiere : public TNetXiQdrType<TypeSurMatiere, TypeNetSurMatiere> {
  QUORVEL_CLASSE(TNetSurMatiere, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetSurMatiere& ANet, TypeSurMatiere& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeSurMatiere& AXi, TypeNetSurMatiere& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};

class TNetMetaMatiere : public TNetXiQdrType<TypeMetaMatiere, TypeNetMetaMatiere> {
  QUORVEL_CLASSE(TNetMetaMatiere, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetMetaMatiere& ANet, TypeMetaMatiere& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeMetaMatiere& AXi, TypeNetMetaMatiere& ANet,
                                                      TypeNetCommande ACommande, Cardinal ANumero) override;
};

class TNetMatiere : public TNetXiQdrType<TypeMatiere, TypeNetMatiere> {
  QUORVEL_CLASSE(TNetMatiere, TNetXiQdr)

 public:
  using TNetXiQdrType::TNetXiQdrType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const TypeNetMatiere& ANet, TypeMatiere& AXi,
                                                        TypeNetCommande ACommande) override;
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const TypeMatiere& AXi, TypeNetMatiere& ANet, TypeNetCommande ACommande,
                                                      Cardinal ANumero) override;
  // Whether a subject row must name a meta-subject under ACommande.
  static bool MetaMatiereObligatoire(const TypeMatiere& AXi, TypeNetCommande ACommande);
};

// One built-in meta-subject: its origin, labels and the code of the
// competence pillar it is tied to.
struct TMetaMatierePreExistante {
  TypeOrigineCreationMetaMatiere Origine;
  const char16_t* Libelle;
  const char16_t* LibelleLong;
  const char16_t* CodePilier;
};
// The thirty, in the order of their origins (their labels also tell old
// rows' origins).
const std::array<TMetaMatierePreExistante, 30>& MetaMatieresPreExistantes();

class TGestionnaireArticlesInitiauxMetaMatiere : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

// The empty subject's colour when it is made.
inline constexpr Integer kCouleurMatiereVide = 0xC0C0C0;

class TGestionnaireArticlesInitiauxMatiere : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticleVide(bool AChercherSeulement) override;
};

// The layout rules, first that holds wins; ABrisquet: a base of the
// single-teacher edition.
const std::vector<TRegleFormatQdr>& ReglesFormatSurMatiere();
std::vector<TRegleFormatQdr> ReglesFormatMetaMatiere(bool ABrisquet);
std::vector<TRegleFormatQdr> ReglesFormatMatiere(bool ABrisquet);

objectdb::TNetXi* InstancierSurMatiere(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierMetaMatiere(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierMatiere(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
