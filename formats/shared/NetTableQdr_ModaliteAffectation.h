#pragma once
// MODALITEAFFECTATION: assignment modes, a packed layout of ident, one-byte origin and label.
// The timetabling product's older layouts carry no origin: it comes from the label.
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
#include "model/shared/TableQdr_ModaliteAffectation.h"

namespace formats::shared {

using model::shared::TypeModaliteAffectation;
using model::shared::TXiModaliteAffectation;

#pragma pack(push, 1)
struct TypeNetModaliteAffectation {
  static constexpr Integer kTailleBrute = 57;
  Cardinal Ident = 0;
  decltype(TypeModaliteAffectation::OrigineCreation) OrigineCreation{};
  TChaineCourteStockee<25> Libelle;
};
#pragma pack(pop)
QUORVEL_TAILLE_BRUTE(TypeNetModaliteAffectation);
QUORVEL_CHAMP_BRUT(TypeNetModaliteAffectation, OrigineCreation, 4);
QUORVEL_CHAMP_BRUT(TypeNetModaliteAffectation, Libelle, 5);
QUORVEL_DECRIRE_RECORD(TypeNetModaliteAffectation, Ident, OrigineCreation, Libelle)

class TNetModaliteAffectation : public TNetListeAvecOrigineQdr<TypeModaliteAffectation, TypeNetModaliteAffectation> {
  QUORVEL_CLASSE(TNetModaliteAffectation, TNetXiQdr)

 public:
  using TNetListeAvecOrigineQdr::TNetListeAvecOrigineQdr;
};

class TGestionnaireArticlesInitiauxModaliteAffectation : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesPreExistants(bool AChercherSeulement) override;
};

// ---- older layouts (read only) ----

using TypeNetModaliteAffectationZKTAvant1500 = TypeNetListePersonnelZKTAvant1500;
using TypeNetModaliteAffectationZKTAvant1600 = TypeNetListePersonnelZKTAvant1600;

// The origin an old label names ("POSTE DEF" ("POST. DEF." in country 1) 1, "REMPLACEME" 2), else the user's.
model::shared::TypeOrigineCreationModaliteAffectation OrigineCreationModaliteAffectationDuLibelle(const String& ALibelle);

QUORVEL_LISTE_PERSONNEL_ANCIENNE(TNetModaliteAffectationZKTAvant1500, TypeModaliteAffectation, TypeNetModaliteAffectationZKTAvant1500, OrigineCreationModaliteAffectationDuLibelle)
QUORVEL_LISTE_PERSONNEL_ANCIENNE(TNetModaliteAffectationZKTAvant1600, TypeModaliteAffectation, TypeNetModaliteAffectationZKTAvant1600, OrigineCreationModaliteAffectationDuLibelle)

const std::vector<TRegleFormatQdr>& ReglesFormatModaliteAffectation();
objectdb::TNetXi* InstancierModaliteAffectation(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
