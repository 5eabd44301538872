#pragma once
// The guidance, exam and internship reference lists: AVISORIENTATION,
// DOMAINEPROFESSIONNEL, EXAMENSCOLAIRE, FONCTIONENTREPRISE and SUJETDESTAGE
// (ORIENTATION is with the options). None refers to another table.
//
// - AVISORIENTATION travels field by field; it is a table of the
//   timetabling product and of this product only (another writer's base
//   registers nothing). The others are raw layouts copied field for field,
//   the short strings as they are.
// - The older layouts of this product are read only, their ANSI texts
//   converted and cut to the row's capacities; an old exam series takes the
//   origin of the first built-in series whose abbreviation and long label
//   it has, both trimmed, case ignored.
// - Built-in rows: the six example opinions (added when missing, only when
//   the load may create rows), and the twenty exam series at every load:
//   found by origin, else by their texts (which then take the origin),
//   else made unless only searching; every number, 0 included, is recorded
//   as built in.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/TableQdr_AvisOrientation.h"
#include "model/shared/TableQdr_DomaineProfessionnel.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/shared/TableQdr_FonctionEntreprise.h"
#include "model/shared/TableQdr_SujetDeStage.h"

namespace formats::shared {

using model::shared::TypeAvisOrientation;
using model::shared::TypeDomaineProfessionnel;
using model::shared::TypeExamenScolaire;
using model::shared::TypeFonctionEntreprise;
using model::shared::TypeSujetDeStage;
using model::shared::TXiAvisOrientation;
using model::shared::TXiDomaineProfessionnel;
using model::shared::TXiExamenScolaire;
using model::shared::TXiFonctionEntreprise;
using model::shared::TXiSujetDeStage;

struct TypeNetAvisOrientation {
  static constexpr Integer kTailleDeclaree = 8;
  Cardinal Ident = 0;
  String Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeNetAvisOrientation, Ident, Libelle)
QUORVEL_TAILLE_DECLAREE(TypeNetAvisOrientation, 8, &TypeNetAvisOrientation::Ident, &TypeNetAvisOrientation::Libelle);

#pragma pack(push, 1)
struct TypeNetDomaineProfessionnel {
  static constexpr Integer kTailleBrute = 96;
  Cardinal Ident = 0;
  model::shared::TypeChaineCourte45 Libelle;
};
struct TypeNetExamenScolaire {
  static constexpr Integer kTailleBrute = 413;
  Cardinal Ident = 0;
  core::Byte OrigineCreation = 0;  // TypeOrigineCreationExamenScolaire
  TChaineCourteStockee<20> Abreviation;
  TChaineCourteStockee<50> LibelleCourt;
  TChaineCourteStockee<80> LibelleLong;
  TChaineCourteStockee<50> LibelleOption;
};
struct TypeNetFonctionEntreprise {
  static constexpr Integer kTailleBrute = 66;
  Cardinal Ident = 0;
  model::shared::TypeChaineCourte30 Nom;
};
struct TypeNetSujetDeStage {
  static constexpr Integer kTailleBrute = 516;
  Cardinal Ident = 0;
  model::shared::TypeChaineCourte255 Libelle;
};
// ---- older layouts (read only) ----
struct TypeNetDomaineProfessionnelVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 52;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<48> Libelle;
};
struct TypeNetExamenScolaireVLQAvant12_0_0 {
  static constexpr Integer kTailleBrute = 412;
  Cardinal Ident = 0;
  core::TypeChaineCourte20 Abreviation;
  core::TypeChaineCourte50 LibelleCourt;
  core::TypeChaineCourte80 LibelleLong;
  core::TypeChaineCourte50 LibelleOption;
};
struct TypeNetExamenScolaireVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 208;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<21> Abreviation;
  TypeChaineAnsiAncienne<51> LibelleCourt;
  TypeChaineAnsiAncienne<81> LibelleLong;
  TypeChaineAnsiAncienne<51> LibelleOption;
};
struct TypeNetSujetDeStageVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 260;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<256> Libelle;
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetDomaineProfessionnel);
QUORVEL_CHAMP_BRUT(TypeNetDomaineProfessionnel, Libelle, 4);
QUORVEL_DECRIRE_RECORD(TypeNetDomaineProfessionnel, Ident, Libelle)
QUORVEL_TAILLE_BRUTE(TypeNetExamenScolaire);
QUORVEL_CHAMP_BRUT(TypeNetExamenScolaire, OrigineCreation, 4);
QUORVEL_CHAMP_BRUT(TypeNetExamenScolaire, Abreviation, 5);
QUORVEL_CHAMP_BRUT(TypeNetExamenScolaire, LibelleCourt, 47);
QUORVEL_CHAMP_BRUT(TypeNetExamenScolaire, LibelleLong, 149);
QUORVEL_CHAMP_BRUT(TypeNetExamenScolaire, LibelleOption, 311);
QUORVEL_DECRIRE_RECORD(TypeNetExamenScolaire, Ident, OrigineCreation, Abreviation, LibelleCourt, LibelleLong,
                       LibelleOption)
QUORVEL_TAILLE_BRUTE(TypeNetFonctionEntreprise);
QUORVEL_CHAMP_BRUT(TypeNetFonctionEntreprise, Nom, 4);
QUORVEL_DECRIRE_RECORD(TypeNetFonctionEntreprise, Ident, Nom)
QUORVEL_TAILLE_BRUTE(TypeNetSujetDeStage);
QUORVEL_CHAMP_BRUT(TypeNetSujetDeStage, Libelle, 4);
QUORVEL_DECRIRE_RECORD(TypeNetSujetDeStage, Ident, Libelle)
QUORVEL_TAILLE_BRUTE(TypeNetDomaineProfessionnelVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetDomaineProfessionnelVLQAvant11_0_0, Libelle, 4);
QUORVEL_DECRIRE_RECORD(TypeNetDomaineProfessionnelVLQAvant11_0_0, Ident, Libelle)
QUORVEL_TAILLE_BRUTE(TypeNetExamenScolaireVLQAvant12_0_0);
QUORVEL_CHAMP_BRUT(TypeNetExamenScolaireVLQAvant12_0_0, Abreviation, 4);
QUORVEL_CHAMP_BRUT(TypeNetExamenScolaireVLQAvant12_0_0, LibelleCourt, 46);
QUORVEL_CHAMP_BRUT(TypeNetExamenScolaireVLQAvant12_0_0, LibelleLong, 148);
QUORVEL_CHAMP_BRUT(TypeNetExamenScolaireVLQAvant12_0_0, LibelleOption, 310);
QUORVEL_DECRIRE_RECORD(TypeNetExamenScolaireVLQAvant12_0_0, Ident, Abreviation, LibelleCourt, LibelleLong,
                       LibelleOption)
QUORVEL_TAILLE_BRUTE(TypeNetExamenScolaireVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetExamenScolaireVLQAvant11_0_0, Abreviation, 4);
QUORVEL_CHAMP_BRUT(TypeNetExamenScolaireVLQAvant11_0_0, LibelleCourt, 25);
QUORVEL_CHAMP_BRUT(TypeNetExamenScolaireVLQAvant11_0_0, LibelleLong, 76);
QUORVEL_CHAMP_BRUT(TypeNetExamenScolaireVLQAvant11_0_0, LibelleOption, 157);
QUORVEL_DECRIRE_RECORD(TypeNetExamenScolaireVLQAvant11_0_0, Ident, Abreviation, LibelleCourt, LibelleLong,
                       LibelleOption)
QUORVEL_TAILLE_BRUTE(TypeNetSujetDeStageVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetSujetDeStageVLQAvant11_0_0, Libelle, 4);
QUORVEL_DECRIRE_RECORD(TypeNetSujetDeStageVLQAvant11_0_0, Ident, Libelle)

QUORVEL_NET_QDR_COURANT(TNetAvisOrientation, TypeAvisOrientation, TypeNetAvisOrientation)
QUORVEL_NET_QDR_COURANT(TNetDomaineProfessionnel, TypeDomaineProfessionnel, TypeNetDomaineProfessionnel)
QUORVEL_NET_QDR_COURANT(TNetExamenScolaire, TypeExamenScolaire, TypeNetExamenScolaire)
QUORVEL_NET_QDR_COURANT(TNetFonctionEntreprise, TypeFonctionEntreprise, TypeNetFonctionEntreprise)
QUORVEL_NET_QDR_COURANT(TNetSujetDeStage, TypeSujetDeStage, TypeNetSujetDeStage)
QUORVEL_NET_QDR_LECTURE(TNetDomaineProfessionnelVLQAvant11_0_0, TypeDomaineProfessionnel,
                        TypeNetDomaineProfessionnelVLQAvant11_0_0)
QUORVEL_NET_QDR_LECTURE(TNetExamenScolaireVLQAvant12_0_0, TypeExamenScolaire, TypeNetExamenScolaireVLQAvant12_0_0)
QUORVEL_NET_QDR_LECTURE(TNetExamenScolaireVLQAvant11_0_0, TypeExamenScolaire, TypeNetExamenScolaireVLQAvant11_0_0)
QUORVEL_NET_QDR_LECTURE(TNetSujetDeStageVLQAvant11_0_0, TypeSujetDeStage, TypeNetSujetDeStageVLQAvant11_0_0)

// The origin of an old exam series: that of the first built-in series whose
// abbreviation and long label are the given ones, all four trimmed, case
// ignored; 0 (a user's series) when none.
core::Byte OrigineCreationExamenScolaireAncien(const String& AAbreviation, const String& ALibelleLong);

// ---- built-in rows ----

class TGestionnaireArticlesInitiauxAvisOrientation : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesExemples(Integer ANombreArticlesInitiaux) override;
};

class TGestionnaireArticlesInitiauxExamenScolaire : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

const std::vector<TRegleFormatQdr>& ReglesFormatDomaineProfessionnel();
const std::vector<TRegleFormatQdr>& ReglesFormatExamenScolaire();
const std::vector<TRegleFormatQdr>& ReglesFormatSujetDeStage();

objectdb::TNetXi* InstancierAvisOrientation(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierDomaineProfessionnel(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierExamenScolaire(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierFonctionEntreprise(TNetBaseQdr& ANetBase);
objectdb::TNetXi* InstancierSujetDeStage(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
