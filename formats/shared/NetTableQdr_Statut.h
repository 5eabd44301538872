#pragma once
// STATUT: teachers' statuses, a packed layout of ident, one-byte origin,
// label of 50 and the status. The timetabling product's older layouts carry
// no origin: it comes from the label.
#include <span>

#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"
#include "model/shared/TableQdr_Statut.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(Statut)

// The origin an old status's label names, by the installation's country:
// "Titolare" 2 then "Provvisorio" 1 in country 1, "Definitive" 2 then
// "Temporary" 1 in country 6, else "Définitif" 2 then "Provisoire" 1.
model::shared::TypeOrigineCreationStatutProfesseur OrigineCreationStatutDuLibelle(const String& ALibelle);

// ---- layouts, each old one after the next (the old Defaut is not carried) ----

struct TypeNetStatut
    : TDispositionNet<108, liste_personnel::Ident<Cardinal>,
                      liste_personnel::OrigineCreation<model::shared::TypeOrigineCreationStatutProfesseur>,
                      liste_personnel::Libelle<TChaineCourteStockee<50>>,
                      liste_personnel::Statut<model::shared::TypeStatutProfesseur>> {};
struct TypeNetStatutZKTAvant1600
    : TAvant<TypeNetStatut, 108, liste_personnel::TAvant1600<50, &OrigineCreationStatutDuLibelle>,
             TAjoute<liste_personnel::Defaut<bool>>> {};
// An ANSI length above 50 (the old product let it reach the status byte)
// keeps the 50 stored characters.
struct TypeNetStatutZKTAvant1500
    : TAvant<TypeNetStatutZKTAvant1600, 60,
             TRetype<liste_personnel::Libelle<TypeChaineAnsiAncienne<51>, liste_personnel::TLibelleEtSonOrigine<
                                                                              &OrigineCreationStatutDuLibelle, true>>>,
             TAligne> {};

QUORVEL_LISTE_PERSONNEL_CLASSES(Statut, TypeStatut)

QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxStatut, TGestionnaireArticlesInitiauxMarvix,
                                       PreExistants)

// The built-in statuses every base holds: a new teacher takes the first.
struct TStatutPreExistant {
  model::shared::TypeOrigineCreationStatutProfesseur Origine;
  const char16_t* Cle;  // of the label's translation
  model::shared::TypeStatutProfesseur Statut;
};
std::span<const TStatutPreExistant> StatutsPreExistants();

objectdb::TNetXi* InstancierStatut(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
